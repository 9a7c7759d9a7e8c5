/*
 * Declares a static entry point to physics, so that game code can query without holding a
 * PhysicsWorld. Each query comes in two forms, with and without a leading scene, and both share
 * the same defaults. Casts that return bool deliver their result through `hit`, while the other
 * queries return lists.
 */
#pragma once
// Queries and settings on the physics of a scene: the current one (Scene::Current()),
// or the one given first, which a component passes as its scene() so that it reaches its
// own scene whichever is current. With no scene they log an error and find nothing.
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Forward declarations are enough, as the class only handles pointers to these types; the header
// need not pull in the world or the scene.
class PhysicsWorld;
class Scene;

class Physics {
public:
    // The default reach of every cast, which makes a cast unlimited unless a distance is given.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Clears one bit of a full mask. A caller who does want that layer must pass a mask of their
    // own.
    static constexpr LayerMask DefaultRaycastLayers = ~Layers::Bit(2);  // all but "Ignore Raycast"
    using Q = QueryTriggerInteraction;

    // `hit` is only meaningful when the result is true; without a scene it is not written at all.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                                              LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    // `orientation` comes before `maxDistance`, so a caller who limits the distance must also give
    // a rotation. The default is the identity quaternion, w first.
    static bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                        const Quat& orientation = Quat(1, 0, 0, 0), float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    // Takes half extents, like BoxCast: a box 2 wide needs 1 here. Overlap queries default to all
    // layers, unlike the casts, so they also find colliders on the layer that DefaultRaycastLayers
    // leaves out.
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& orientation = Quat(1, 0, 0, 0), LayerMask mask = Layers::All,
                                             Q q = Q::UseGlobal);
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = Layers::All,
                                                Q q = Q::UseGlobal);

    // The same in a given scene.
    static bool Raycast(Scene* scene, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    // A null `scene` does not fall back to the current one: the call logs an error and returns
    // false. The same holds for the other overloads that take a scene.
    static bool Raycast(Scene* scene, const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Scene* scene, const Vec3& origin, const Vec3& direction,
                                              float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers,
                                              Q q = Q::UseGlobal);
    static bool SphereCast(Scene* scene, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    static bool BoxCast(Scene* scene, const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                        RaycastHit& hit, const Quat& orientation = Quat(1, 0, 0, 0), float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers, Q q = Q::UseGlobal);
    static std::vector<Collider*> OverlapBox(Scene* scene, const Vec3& center, const Vec3& halfExtents,
                                             const Quat& orientation = Quat(1, 0, 0, 0), LayerMask mask = Layers::All,
                                             Q q = Q::UseGlobal);
    static std::vector<Collider*> OverlapSphere(Scene* scene, const Vec3& center, float radius,
                                                LayerMask mask = Layers::All, Q q = Q::UseGlobal);

    // Passing false for `ignore` is how a pair of layers is made to collide again.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    // True also when there is no current scene, so it does not prove that a world exists.
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    // One step of `step` seconds now, callbacks included.
    static void Simulate(float step);
    static void SyncTransforms();

    // The current scene's world, or a given scene's; nullptr (logged) without a scene.
    static PhysicsWorld* World();
    // The pointer is borrowed: the scene's system is handed out by address, and the caller must
    // not delete it.
    static PhysicsWorld* World(Scene* scene);
};

}  // namespace engine
