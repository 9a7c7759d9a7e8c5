#pragma once
// The physics of one scene, over a Bullet dynamics world. It steps once per fixed step
// of the frame loop (or, with automatic simulation off, only when Simulate is called),
// picks up moved transforms before each step and query, writes the poses of dynamic
// bodies back after each step, and then tells the components of the objects involved
// about triggers entered, stayed in and left and contacts begun and ended.
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsTypes.h"

class btConvexShape;

namespace engine {

class Collider;
class Rigidbody;
class Scene;
class Transform;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    int Order() const override { return -100; }
    void OnFixedStep(Scene&, float fixedDelta) override;
    void OnRender(Scene&) override;
    void OnComponentRemoved(Component* c) override;

    // Stepping.
    bool autoSimulation() const { return autoSimulation_; }
    void SetAutoSimulation(bool on) { autoSimulation_ = on; }
    // One step of the given length, with its callbacks.
    void Simulate(float step);
    // Brings Bullet up to date with the transforms now.
    void SyncTransforms();
    Vec3 gravity() const;
    void SetGravity(const Vec3& g);

    // Which layers touch each other. Every pair collides until told otherwise.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // The layers that collide with `layer`.
    LayerMask CollisionMask(int layer) const;

    // Whether queries with QueryTriggerInteraction::UseGlobal see triggers.
    bool queriesHitTriggers = true;

    // Queries. A hit whose object has been destroyed this frame is not reported.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction q);
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction q);
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask, QueryTriggerInteraction q);
    bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                 const Quat& orientation, float maxDistance, LayerMask mask, QueryTriggerInteraction q);
    bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction, RaycastHit& hit,
                     float maxDistance, LayerMask mask, QueryTriggerInteraction q);
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                      LayerMask mask, QueryTriggerInteraction q);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggerInteraction q);

    // Shape sweeps and overlaps for movers such as the character controller. Colliders
    // on `ignore` and below it are passed over; hits are sorted nearest first and hits
    // that start inside a collider are kept (at distance 0).
    std::vector<RaycastHit> Sweep(const btConvexShape& shape, const Vec3& from, const Quat& rotation,
                                  const Vec3& direction, float distance, LayerMask mask, QueryTriggerInteraction q,
                                  const Transform* ignore);
    struct Penetration {
        Collider* collider;
        Vec3 normal;  // the way out for the shape
        float depth;
    };
    std::vector<Penetration> Penetrations(const btConvexShape& shape, const Vec3& at, const Quat& rotation,
                                          LayerMask mask, QueryTriggerInteraction q, const Transform* ignore);

    // Collision shapes as debug lines, every frame while on.
    void SetDebugDraw(bool on) { debugDraw_ = on; }

    // Registration; colliders and bodies do it themselves when enabled and disabled.
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);

    // For tests and tools: how many Bullet objects exist now.
    int ObjectCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool autoSimulation_ = true;
    bool debugDraw_ = false;
};

}  // namespace engine
