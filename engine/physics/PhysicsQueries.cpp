// The world's queries: rays, shape casts and overlaps, answered from Bullet after the
// scene has been mirrored into it, in the terms the game asks them (layers, triggers seen
// or not, nearest hit first, one hit per collider).
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// Bullet needs finite rays and sweeps.
constexpr float kMaxQueryDistance = 1e5f;

// The root counts as being under itself. A null root matches nothing, which is how queries without
// an ignored object pass through Accept.
bool Under(const Transform* t, const Transform* root) {
    if (!root) return false;
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

}  // namespace

// Gathers every hit of a ray in Bullet's own terms. Layers, triggers and duplicates are left to
// Finish, because a collider that the mask rejects must not hide one behind it.
struct PhysicsWorld::Impl::RayCollector : btCollisionWorld::RayResultCallback {
    std::vector<RawHit> hits;
    btVector3 from, to;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet may give the normal in the object's space, and it is then turned by the object's
        // rotation.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // For a compound, Bullet puts the child's index in the triangle field, and Resolve maps it
        // to a member. A single shape has no such info and gets -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // The point is found along the ray: from x = 0 to x = 10, a fraction of 0.25 gives x =
        // 2.5.
        hits.push_back({r.m_collisionObject, child, r.m_hitFraction, G(from.lerp(to, r.m_hitFraction)), G(n)});
        return m_closestHitFraction;  // keep going: every hit is wanted
    }
};

struct PhysicsWorld::Impl::SweepCollector : btCollisionWorld::ConvexResultCallback {
    std::vector<RawHit> hits;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // Despite its name, the hit point of a sweep is already in world space, so unlike the
        // normal it is not converted.
        hits.push_back({r.m_hitCollisionObject, child, r.m_hitFraction, G(r.m_hitPointLocal), G(n)});
        // The closest fraction is never lowered, so Bullet does not drop hits that lie farther
        // away.
        return m_closestHitFraction;
    }
};

// Collects the contacts between a probe object and the world, each with the direction and depth by
// which the probe would have to move to get clear.
struct PhysicsWorld::Impl::ProbeCollector : btCollisionWorld::ContactResultCallback {
    const Impl* impl;
    const btCollisionObject* probe;
    std::vector<Penetration> found;
    ProbeCollector(const Impl* i, const btCollisionObject* p) : impl(i), probe(p) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet may list the probe on either side of the pair, and this decides which side is the
        // other collider and which way the normal has to point.
        const bool probeFirst = w0->getCollisionObject() == probe;
        Collider* other =
            probeFirst ? impl->Resolve(w1->getCollisionObject(), i1) : impl->Resolve(w0->getCollisionObject(), i0);
        if (!other) return 0;
        // normalOnB points from b to a: the way out for a.
        const Vec3 n = G(cp.m_normalWorldOnB);
        // The distance is negative where shapes overlap, so -0.05 becomes a depth of 0.05. If the
        // probe is b, the normal points towards the other collider and is turned round.
        found.push_back({other, probeFirst ? n : -n, -cp.getDistance()});
        return 0;
    }
};

bool PhysicsWorld::Impl::SeesTriggers(QueryTriggerInteraction q, bool global) const {
    // An explicit Collide or Ignore overrides the world's setting; only UseGlobal looks at it.
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

bool PhysicsWorld::Impl::Accept(const Collider* c, LayerMask mask, bool triggersToo, const Transform* ignore) const {
    // The null and Gone checks come first, since the layer is read through the collider's game
    // object.
    if (!c || Gone(c) || !(mask & Layers::Bit(c->gameObject()->layer()))) return false;
    if (c->isTrigger && !triggersToo) return false;
    return !Under(c->transform(), ignore);
}

// Nearest hit per collider, sorted by distance.
std::vector<RaycastHit> PhysicsWorld::Impl::Finish(const std::vector<RawHit>& raw, float length, LayerMask mask,
                                                   bool triggersToo, const Transform* ignore) const {
    std::vector<RaycastHit> out;
    for (const RawHit& h : raw) {
        Collider* c = Resolve(h.object, h.child);
        if (!Accept(c, mask, triggersToo, ignore)) continue;
        // Bullet's fraction runs from 0 to 1 over the cast's length, so 0.25 of a 20 unit cast is
        // 5 units.
        const float d = h.fraction * length;
        auto it = std::find_if(out.begin(), out.end(), [c](const RaycastHit& x) { return x.collider == c; });
        // Several children or contacts can name one collider. The nearer hit replaces the stored
        // one in place, and on a tie the earlier one stays.
        if (it != out.end() && it->distance <= d) continue;
        RaycastHit hit;
        hit.collider = c;
        hit.gameObject = c->gameObject();
        hit.rigidbody = c->attachedRigidbody();
        hit.point = h.point;
        const float nl = glm::length(h.normal);
        // A normal too short to normalise becomes zero instead of dividing by almost nothing.
        hit.normal = nl > 1e-6f ? h.normal / nl : Vec3(0);
        hit.distance = d;
        if (it != out.end()) *it = hit;
        else out.push_back(hit);
    }
    // Raycast takes the front element and FirstHit scans from the front, so both depend on this
    // order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

// ---- PhysicsWorld ------------------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction q) {
    const float len = glm::length(direction);
    // Written as a negation, the distance test turns away NaN as well as zero and negative values.
    if (len < 1e-8f || !(maxDistance > 0)) return {};
    Impl& m = *impl_;
    m.Sync();
    const float dist = std::min(maxDistance, kMaxQueryDistance);
    Impl::RayCollector cb;
    cb.from = B(origin);
    // Only the direction's heading counts: (0, 0, 2) with a distance of 5 ends 5 units away, not
    // 10. An infinite distance has been cut to kMaxQueryDistance by now.
    cb.to = B(origin + direction / len * dist);
    // Bullet's default cast misses a box when the ray starts within about its margin of it.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m.world.rayTest(cb.from, cb.to, cb);
    return m.Finish(cb.hits, dist, mask, m.SeesTriggers(q, queriesHitTriggers), nullptr);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction q) {
    // All hits are gathered and filtered first, because the nearest one in Bullet may be on a
    // masked layer or be an unwanted trigger. On a miss, hit keeps its old content.
    auto all = RaycastAll(origin, direction, maxDistance, mask, q);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, const Vec3& from, const Quat& rotation,
                                            const Vec3& direction, float distance, LayerMask mask,
                                            QueryTriggerInteraction q, const Transform* ignore) {
    const float len = glm::length(direction);
    if (len < 1e-8f || !(distance > 0)) return {};
    Impl& m = *impl_;
    m.Sync();
    const float dist = std::min(distance, kMaxQueryDistance);
    Impl::SweepCollector cb;
    // Both ends have the same rotation, so the shape slides without turning. The last argument
    // allows no penetration.
    m.world.convexSweepTest(&shape, Pose(from, rotation), Pose(from + direction / len * dist, rotation), cb, 0.f);
    return m.Finish(cb.hits, dist, mask, m.SeesTriggers(q, queriesHitTriggers), ignore);
}

namespace {
// A cast as the game expects it: what the shape already overlaps at the start is not a hit.
bool FirstHit(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    // Finish keeps only the nearest hit per collider, so one that is touched at distance 0 is
    // skipped altogether and the next collider can be the answer.
    for (const RaycastHit& h : hits)
        if (h.distance > 1e-5f) {
            hit = h;
            return true;
        }
    return false;
}
}  // namespace

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    const btSphereShape shape(std::max(radius, 1e-4f));
    return FirstHit(Sweep(shape, origin, Quat(1, 0, 0, 0), direction, maxDistance, mask, q, nullptr), hit);
}

bool PhysicsWorld::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                           const Quat& orientation, float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    // Negative extents are mirrored and flat ones get a little thickness, so Bullet receives a box
    // with volume.
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(1e-3f));
    btBoxShape shape(B(h));
    // Bullet's box keeps its margin inside the extents, so the margin must stay below the thinnest
    // one. A half extent of 0.5 gets 0.04, and one of 0.02 gets 0.01.
    shape.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.5f));
    return FirstHit(Sweep(shape, center, orientation, direction, maxDistance, mask, q, nullptr), hit);
}

bool PhysicsWorld::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                               RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    const Vec3 axis = point2 - point1;
    const float len = glm::length(axis);
    // Bullet's capsule stands along Y, so it is turned onto the line between the points. For (0,
    // 0, 0) and (0, 0, 2) it turns Y to Z and is centred at (0, 0, 1). Points that coincide give
    // no direction, so no turn is made.
    const Quat rot = len > 1e-6f ? glm::rotation(Vec3(0, 1, 0), axis / len) : Quat(1, 0, 0, 0);
    // The height is the distance between the two end centres, without the caps: points 2 apart
    // with radius 0.5 make a capsule 3 long.
    const btCapsuleShape shape(std::max(radius, 1e-4f), len);
    return FirstHit(Sweep(shape, (point1 + point2) * 0.5f, rot, direction, maxDistance, mask, q, nullptr), hit);
}

std::vector<PhysicsWorld::Penetration> PhysicsWorld::Penetrations(const btConvexShape& shape, const Vec3& at,
                                                                  const Quat& rotation, LayerMask mask,
                                                                  QueryTriggerInteraction q, const Transform* ignore) {
    Impl& m = *impl_;
    m.Sync();
    // The probe lives only for this call and is never added to the world, so it cannot turn up in
    // other queries or in the step.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(Pose(at, rotation));
    Impl::ProbeCollector cb(&m, &probe);
    m.world.contactTest(&probe, cb);
    const bool triggersToo = m.SeesTriggers(q, queriesHitTriggers);
    std::vector<Penetration> out;
    // A collider can appear several times, once per contact point. Overlap queries reduce that
    // with Distinct.
    for (const Penetration& p : cb.found)
        if (m.Accept(p.collider, mask, triggersToo, ignore)) out.push_back(p);
    return out;
}

namespace {
std::vector<Collider*> Distinct(const std::vector<PhysicsWorld::Penetration>& found) {
    // Colliders come out in the order in which they were first found, not by distance.
    std::vector<Collider*> out;
    for (const auto& p : found)
        if (std::find(out.begin(), out.end(), p.collider) == out.end()) out.push_back(p.collider);
    return out;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                                LayerMask mask, QueryTriggerInteraction q) {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(1e-3f));
    btBoxShape shape(B(h));
    // The margin is limited for thin boxes in the same way as in BoxCast.
    shape.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.5f));
    return Distinct(Penetrations(shape, center, orientation, mask, q, nullptr));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction q) {
    const btSphereShape shape(std::max(radius, 1e-4f));
    return Distinct(Penetrations(shape, center, Quat(1, 0, 0, 0), mask, q, nullptr));
}

}  // namespace engine
