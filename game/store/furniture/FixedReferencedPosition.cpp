/*
 * Places an object ahead of the player's view again on each late update. Initialize records the
 * starting distance and view height, and UpdatePos then picks one of three ways: copy the placing
 * hint, follow the view without an owner, or float the owner piece ahead. In the last way a wall
 * hit may replace the target and start a turn, and StickToSomething settles the height. The
 * recorded distance and view height are the baseline for later moves, so they must be taken before
 * the first placement.
 */
#include "game/store/furniture/FixedReferencedPosition.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/furniture/Furniture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FixedReferencedPosition)

const std::array<engine::Vec3, 2> FixedReferencedPosition::dirsToProbe = {engine::Vec3{0, -1, 0},
                                                                          engine::Vec3{0, 1, 0}};

namespace {
// Probes start at a height of 2 and are 5 long, so the downward one reaches to -3 and the upward
// one to 7.
constexpr float kProbeHeight = 2.f;
constexpr float kProbeLength = 5.f;
constexpr float kWallGap = 0.0005f;

bool Same(const engine::Vec3& a, const engine::Vec3& b) { return glm::length(a - b) < 1e-4f; }
}  // namespace

engine::Transform* FixedReferencedPosition::RayStart() const {
    const InteractionSystem* system = InteractionSystem::Instance();
    return system && system->RayStart ? system->RayStart->transform() : nullptr;
}

void FixedReferencedPosition::Initialize(engine::Transform* referTo, Furniture* owner) {
    furniture = owner;
    if (!owner) return;
    // Without a parent, local and world rotation are the same, which lets UpdatePos give the wall
    // turn in world directions.
    owner->transform()->SetParent(nullptr, true);
    if (referTo) forwardDistance = glm::distance(owner->transform()->position(), referTo->position());
    // Holds the vertical part of the view direction, from -1 to 1, not an angle in degrees.
    if (const engine::Transform* head = RayStart()) angleY = head->forward().y;
    UpdatePos();
}

void FixedReferencedPosition::CompleteTurn() {
    if (tw.IsActive()) tw.Complete();
}

void FixedReferencedPosition::UpdatePos() {
    Furniture* piece = furniture.get();
    engine::Transform* t = piece ? piece->transform() : transform();
    const InteractionSystem* system = InteractionSystem::Instance();
    // The hint wins even over an owner piece, and its pose is used as it is, with no wall or floor
    // probing.
    if (system && system->placingHint) {
        const engine::Transform* hint = system->placingHint->transform();
        t->SetPositionAndRotation(hint->position(), hint->rotation());
        return;
    }
    if (!piece) {
        FollowView(t);
        return;
    }
    const engine::Transform* head = RayStart();
    if (!head) return;
    const engine::Vec3 fwd = head->forward();
    const bool ceiling = (piece->AllowedPlacing & CeilingMask) != 0;
    // Started level at distance 2, a look down to fwd.y -0.5 gives 2 - 0.5 = 1.5. The drop in the
    // target below is held at -0.25, so the piece sinks by 0.375 and not by 0.75. Ceiling pieces
    // keep the full distance.
    const float d = ceiling ? forwardDistance : forwardDistance - (angleY - fwd.y);
    engine::Vec3 target = head->position() + engine::Vec3{fwd.x, std::max(fwd.y, -0.25f), fwd.z} * d;

    if ((piece->AllowedPlacing & WallMask) != 0) {
        engine::RaycastHit hit;
        // Looks twice as far as the piece floats, so a wall behind the floating spot can already
        // draw it in.
        if (engine::Physics::Raycast(head->position(), fwd, hit, 2 * forwardDistance, WallMask,
                                     engine::QueryTriggerInteraction::Ignore)) {
            const engine::Vec3 facing{hit.normal.x, 0, hit.normal.z};
            // The first test keeps this from restarting the turn on every frame spent on the same
            // wall. The second leaves out normals with no horizontal part, which can't be
            // normalized.
            if (!Same(facing, ongoingRotation) && glm::length(facing) > 1e-4f) {
                tw.Kill();
                ongoingRotation = facing;
                tw = engine::tween::DOLocalRotateQuaternion(t, engine::math::LookRotation(glm::normalize(facing)), 0.3f)
                         .OnComplete([piece = furniture] {
                             if (piece) piece->CalculateLocalBounds();
                         });
            }
            // Off the wall by the piece's half depth, so its back just touches it.
            const engine::Vec3 e = piece->boundsInfo.extents;
            // The half depth is taken along the world axis the wall faces. With a wall at z 10
            // facing -z and a half depth of 0.25, the target is 10 - 0.2505 = 9.7495. A wall that
            // faces none of the four directions leaves the target on the hit point.
            const engine::Vec3 into = -hit.normal;
            target = hit.point;
            if (Same(into, engine::Vec3{0, 0, 1})) target.z -= e.z + kWallGap;
            else if (Same(into, engine::Vec3{-1, 0, 0})) target.x += e.x + kWallGap;
            else if (Same(into, engine::Vec3{1, 0, 0})) target.x -= e.x + kWallGap;
            else if (Same(into, engine::Vec3{0, 0, -1})) target.z += e.z + kWallGap;
        }
    }
    t->SetPosition(StickToSomething(target));
}

void FixedReferencedPosition::FollowView(engine::Transform* t) {
    const engine::Transform* head = RayStart();
    if (!head) return;
    const engine::Vec3 fwd = head->forward();
    const auto yaw = [](const engine::Vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); };
    // The first call fixes the baseline; later calls measure against it.
    if (!viewTaken_) {
        viewTaken_ = true;
        angleY = fwd.y;
        // An object at 100 degrees with the view at 70 keeps an offset of 30, so it stands at 120
        // when the view turns to 90.
        yawOffset_ = t->eulerAngles().y - yaw(fwd);
        // Its reach: the farthest corner of its drawn parts from its pivot, across the floor.
        float reach = 0;
        for (const engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const engine::Bounds b = r->bounds();
            for (const float x : {b.min().x, b.max().x})
                for (const float z : {b.min().z, b.max().z})
                    reach = std::max(reach, glm::length(engine::Vec2{x - t->position().x, z - t->position().z}));
        }
        const engine::Vec3 away = t->position() - head->position();
        // An object that starts 1.2 away with a reach of 1.5 is moved out to 2.0.
        forwardDistance = std::max(glm::length(engine::Vec2{away.x, away.z}), reach + ownerlessClearance);
    }
    engine::Vec3 flat{fwd.x, 0, fwd.z};
    // Looking straight up or down gives no heading, so the object stays where it is.
    if (glm::length(flat) < 1e-4f) return;
    flat = glm::normalize(flat);
    // Nearer as the player looks down, as a piece of furniture does, but never into the view.
    const float d = std::max(forwardDistance - (angleY - fwd.y), forwardDistance * 0.5f);
    // With a distance of 1.5 and a level start, looking down to fwd.y -0.8 gives 0.7, which the
    // lower limit raises to 0.75.
    engine::Vec3 target = head->position() + flat * d;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast({target.x, 2.f, target.z}, dirsToProbe[0], hit, 5.f, FloorMask,
                                 engine::QueryTriggerInteraction::Ignore))
        target.y = hit.point.y;
    else target.y = t->position().y;
    t->SetPositionAndRotation(target, engine::math::Euler(0, yaw(fwd) + yawOffset_, 0));
}

engine::Vec3 FixedReferencedPosition::StickToSomething(const engine::Vec3& target) {
    Furniture* piece = furniture.get();
    if (!piece) return target;
    const engine::Vec3 from{target.x, kProbeHeight, target.z};
    engine::RaycastHit hit;
    // The surface below is tried first, so it wins over one above. A table top at 0.8 is hit after
    // 1.2, which puts the piece at 0.8005.
    if (RaycastOthers(from, dirsToProbe[0], piece->AllowedPlacing, hit))
        return {target.x, kProbeHeight - hit.distance + kWallGap, target.z};
    if (RaycastOthers(from, dirsToProbe[1], piece->AllowedPlacing, hit)) {
        const engine::Bounds& b = piece->boundsInfo;
        return {target.x, kProbeHeight + hit.distance - (b.center.y + b.extents.y) * 0.5f, target.z};
    }
    return target;
}

bool FixedReferencedPosition::RaycastOthers(const engine::Vec3& from, const engine::Vec3& dir, engine::LayerMask mask,
                                            engine::RaycastHit& hit) {
    auto hits = engine::Physics::RaycastAll(from, dir, kProbeLength, mask);
    // Sorted before the cut to the buffer's five, so the ones dropped are the farthest.
    std::sort(hits.begin(), hits.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    const size_t count = std::min(hits.size(), hitInfoBuffer.size());
    std::copy_n(hits.begin(), count, hitInfoBuffer.begin());
    for (size_t i = 0; i < count; ++i) {
        const engine::RaycastHit& h = hitInfoBuffer[i];
        if (!h.collider) continue;
        const Furniture* owner = h.collider->gameObject()->GetComponentInParent<Furniture>();
        // Without this the piece could land on its own collider and climb a little with every
        // update. Hits on things that are not furniture have no owner and count.
        if (owner && owner == furniture.get()) continue;
        hit = h;
        return true;
    }
    return false;
}

}  // namespace game
