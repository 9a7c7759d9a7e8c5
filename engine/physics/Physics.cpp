/*
 * Forwards static physics calls to the PhysicsWorld of a scene and keeps no state of its own.
 * Calls without a scene argument pass Scene::Current() to the overload that takes one, which looks
 * up the world through World(scene) and calls the method of the same name on it. Without a scene
 * the lookup gives null, and each call falls back to a harmless result: false, an empty list, or
 * no action. Settings and stepping exist only for the current scene.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld* Physics::World() { return World(Scene::Current()); }

// The one place where a missing scene is noticed and logged, so callers only need to test the
// pointer. Each failed call logs again, so a query repeated every frame repeats the message.
PhysicsWorld* Physics::World(Scene* s) {
    if (!s) {
        // A query that silently finds nothing looks like an empty world: say why.
        Log::Error("Physics: no scene to query");
        return nullptr;
    }
    // System returns a reference, so with a scene the result is never null.
    return &s->System<PhysicsWorld>();
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      Q q) {
    return Raycast(Scene::Current(), origin, direction, hit, maxDistance, mask, q);
}

// The ray is only taken apart here; its direction is passed on as given, without being normalised.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, Q q) {
    return Raycast(Scene::Current(), ray.origin, ray.direction, hit, maxDistance, mask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, Q q) {
    return RaycastAll(Scene::Current(), origin, direction, maxDistance, mask, q);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask, Q q) {
    return SphereCast(Scene::Current(), origin, radius, direction, hit, maxDistance, mask, q);
}

bool Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                      const Quat& orientation, float maxDistance, LayerMask mask, Q q) {
    return BoxCast(Scene::Current(), center, halfExtents, direction, hit, orientation, maxDistance, mask, q);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           LayerMask mask, Q q) {
    return OverlapBox(Scene::Current(), center, halfExtents, orientation, mask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask, Q q) {
    return OverlapSphere(Scene::Current(), center, radius, mask, q);
}

// With no scene the `&&` stops before the world is asked, so `hit` keeps whatever the caller had
// in it. Read it only after a true result. SphereCast and BoxCast work the same way.
bool Physics::Raycast(Scene* scene, const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, Q q) {
    PhysicsWorld* w = World(scene);
    return w && w->Raycast(origin, direction, hit, maxDistance, mask, q);
}

bool Physics::Raycast(Scene* scene, const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, Q q) {
    return Raycast(scene, ray.origin, ray.direction, hit, maxDistance, mask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(Scene* scene, const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, Q q) {
    PhysicsWorld* w = World(scene);
    // The empty list looks the same as a query that met nothing; only the logged error tells them
    // apart.
    return w ? w->RaycastAll(origin, direction, maxDistance, mask, q) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(Scene* scene, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, Q q) {
    PhysicsWorld* w = World(scene);
    return w && w->SphereCast(origin, radius, direction, hit, maxDistance, mask, q);
}

bool Physics::BoxCast(Scene* scene, const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                      const Quat& orientation, float maxDistance, LayerMask mask, Q q) {
    PhysicsWorld* w = World(scene);
    return w && w->BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, mask, q);
}

std::vector<Collider*> Physics::OverlapBox(Scene* scene, const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation, LayerMask mask, Q q) {
    PhysicsWorld* w = World(scene);
    return w ? w->OverlapBox(center, halfExtents, orientation, mask, q) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapSphere(Scene* scene, const Vec3& center, float radius, LayerMask mask, Q q) {
    PhysicsWorld* w = World(scene);
    return w ? w->OverlapSphere(center, radius, mask, q) : std::vector<Collider*>{};
}

// Acts on the current scene's world only, so the setting is made per world and not for all scenes
// at once.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::autoSimulation() {
    PhysicsWorld* w = World();
    // Answers true when there is no scene, so a caller that steps by hand only when this is false
    // will not try to step a missing world.
    return !w || w->autoSimulation();
}

void Physics::SetAutoSimulation(bool on) {
    if (PhysicsWorld* w = World()) w->SetAutoSimulation(on);
}

void Physics::Simulate(float step) {
    // `step` is passed on unchecked and does not depend on autoSimulation here.
    if (PhysicsWorld* w = World()) w->Simulate(step);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = World()) w->SyncTransforms();
}

}  // namespace engine
