/*
 * Moves an upright capsule by sweeping it through the physics world instead of letting forces act
 * on it. SimpleMove turns a walking speed and its own fall speed into one motion for Move. Move
 * first pushes the capsule out of overlaps, then goes up, across and down, using SlideMove for the
 * first two passes, and only then writes the transform. The ground state that Move stores is what
 * the next SimpleMove reads to choose between pressing down and falling faster.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetration = 4;
}  // namespace

void CharacterController::Configure(Fields& f) {
    Collider::Configure(f);
    f("radius", radius)("height", height)("stepOffset", stepOffset)("slopeLimit", slopeLimit)("skinWidth", skinWidth)(
        "minMoveDistance", minMoveDistance);
}

Bounds CharacterController::LocalBounds() const {
    return {center, Vec3(radius, std::max(height * 0.5f, radius), radius)};
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vec3& scale) const {
    // The axis is fixed to y, so ShapeKey can leave its direction at 0: it never changes.
    return CapsuleCollider::MakeCapsule(radius, height, 1, scale);
}

// Step, slope and skin settings stay out of the key because CreateShape does not use them;
// changing them needs no new shape.
ColliderShapeKey CharacterController::ShapeKey() const {
    auto k = Collider::ShapeKey();
    k.radius = radius;
    k.height = height;
    return k;
}

// Sweeps along the motion, stops at the first opposing surface and spends what is left along that
// surface, for at most kMaxSlides rounds. Bits are added to `flags` and never cleared here; motion
// left after the last round is dropped.
Vec3 CharacterController::SlideMove(const Vec3& start, const Vec3& motion, uint32_t& flags,
                                    const btConvexShape& shape) {
    PhysicsWorld& world = scene()->System<PhysicsWorld>();
    const LayerMask mask = world.CollisionMask(gameObject()->layer());
    const float groundCos = std::cos(slopeLimit * math::Deg2Rad);
    Vec3 pos = start;
    Vec3 remaining = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float len = glm::length(remaining);
        if (len < 1e-5f) break;
        const Vec3 dir = remaining / len;
        // The sweep reaches skinWidth beyond the motion, so that a surface just past its end still
        // keeps its gap.
        const auto hits = world.Sweep(shape, pos, Quat(1, 0, 0, 0), dir, len + skinWidth, mask,
                                      QueryTriggerInteraction::Ignore, transform());
        // A surface we are already moving away from does not stop us.
        const RaycastHit* hit = nullptr;
        for (const RaycastHit& h : hits)
            if (glm::dot(h.normal, dir) < 0) {
                hit = &h;
                break;
            }
        if (!hit) {
            pos += remaining;
            break;
        }
        // A hit at 0.5 with a skin of 0.08 allows 0.42 of travel. A hit at 0.05 would give -0.03,
        // which becomes 0: the capsule stays put rather than backing off.
        const float travel = std::clamp(hit->distance - skinWidth, 0.f, len);
        pos += dir * travel;
        const Vec3 n = hit->normal;
        // With a slopeLimit of 45 the threshold is about 0.707, so a normal with y 0.8 is ground
        // and one with y 0.6 is a side.
        if (n.y >= groundCos) flags |= CollisionFlags::Below;
        else if (n.y <= -0.7f) flags |= CollisionFlags::Above;
        else flags |= CollisionFlags::Sides;
        Vec3 left = dir * (len - travel);
        // Removes the part that points into the surface. With (0.3, 0, 0.4) left and a wall normal
        // of (-1, 0, 0), the dot product is -0.3 and (0, 0, 0.4) remains.
        left -= n * glm::dot(left, n);
        remaining = left;
    }
    return pos;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
    const float dt = Time::deltaTime();
    const float g = scene()->System<PhysicsWorld>().gravity().y;
    // On the ground a little of gravity keeps pressing down, so the ground stays found.
    fallSpeed_ = grounded_ ? g * dt : fallSpeed_ + g * dt;
    Move(Vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    // Move has just refreshed grounded_, so landing ends the fall at once and its speed does not
    // carry over to a later drop.
    if (grounded_) fallSpeed_ = 0;
    return grounded_;
}

uint32_t CharacterController::Move(const Vec3& motion) {
    PhysicsWorld& world = scene()->System<PhysicsWorld>();
    world.SyncTransforms();
    const auto shapeOwner = CreateShape(transform()->lossyScale());
    // The cast holds because CreateShape here makes a capsule, which is convex in Bullet.
    // `shapeOwner` must outlive every sweep below.
    const auto& shape = static_cast<const btConvexShape&>(*shapeOwner);
    const LayerMask mask = world.CollisionMask(gameObject()->layer());
    const Vec3 start = WorldCenter();
    Vec3 pos = start;

    // Out of anything we were pushed into since the last move.
    for (int i = 0; i < kMaxDepenetration; ++i) {
        const auto pens =
            world.Penetrations(shape, pos, Quat(1, 0, 0, 0), mask, QueryTriggerInteraction::Ignore, transform());
        // Only the deepest overlap is resolved per pass, then the query runs again, since one push
        // can end or cause other overlaps. A depth of 0.02 moves the capsule 0.021, just clear of
        // the surface.
        Vec3 push(0);
        float deepest = 0;
        for (const auto& p : pens)
            if (p.depth > deepest) {
                deepest = p.depth;
                push = p.normal * (p.depth + 1e-3f);
            }
        if (deepest <= 1e-4f) break;
        pos += push;
    }

    uint32_t flags = CollisionFlags::None;
    const Vec3 horizontal(motion.x, 0, motion.z);
    const bool walking = glm::length(horizontal) > 1e-6f;
    const float lift = walking ? std::max(stepOffset, 0.f) : 0.f;

    // Up (the step height and any upward motion), across with sliding, then down again.
    uint32_t upFlags = 0;
    pos = SlideMove(pos, Vec3(0, lift + std::max(motion.y, 0.f), 0), upFlags, shape);
    if (upFlags & (CollisionFlags::Above | CollisionFlags::Sides)) flags |= CollisionFlags::Above;
    // How much of the rise was step height, to be taken back below. With a step of 0.3 and
    // motion.y 0.2, a free rise of 0.5 leaves 0.3 to give back, for a net gain of 0.2.
    const float lifted = pos.y - start.y - std::max(motion.y, 0.f);

    pos = SlideMove(pos, horizontal, flags, shape);
    flags &= ~CollisionFlags::Below;  // only the downward pass decides the ground

    const float down = std::max(lifted, 0.f) + std::max(-motion.y, 0.f);
    if (down > 0) {
        const float groundCos = std::cos(slopeLimit * math::Deg2Rad);
        const auto hits = world.Sweep(shape, pos, Quat(1, 0, 0, 0), Vec3(0, -1, 0), down + skinWidth, mask,
                                      QueryTriggerInteraction::Ignore, transform());
        const RaycastHit* hit = nullptr;
        // Only upward-facing surfaces can stop the descent, so walls beside the capsule do not
        // hold it up.
        for (const RaycastHit& h : hits)
            if (h.normal.y > 0) {
                hit = &h;
                break;
            }
        if (hit) {
            pos.y -= std::clamp(hit->distance - skinWidth, 0.f, down);
            // A slope that is too steep still stops the descent but counts as a side, so grounded_
            // stays false on it.
            if (hit->normal.y >= groundCos) flags |= CollisionFlags::Below;
            else flags |= CollisionFlags::Sides;
        } else {
            pos.y -= down;
        }
    }

    const Vec3 moved = pos - start;
    // `pos` tracks the capsule's centre, not the object's origin, so the difference is added to
    // the position instead of storing `pos`.
    if (glm::length(moved) >= minMoveDistance) transform()->SetPosition(transform()->position() + moved);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? moved / dt : Vec3(0);
    flags_ = flags;
    grounded_ = (flags & CollisionFlags::Below) != 0;
    return flags;
}

ENGINE_REGISTER_COMPONENT(CharacterController)

}  // namespace engine
