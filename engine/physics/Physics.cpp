#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld* Physics::World() {
    Scene* s = Scene::Current();
    return s ? &s->System<PhysicsWorld>() : nullptr;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, Q q) {
    PhysicsWorld* w = World();
    return w && w->Raycast(origin, direction, hit, maxDistance, mask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, Q q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, Q q) {
    PhysicsWorld* w = World();
    return w ? w->RaycastAll(origin, direction, maxDistance, mask, q) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, Q q) {
    PhysicsWorld* w = World();
    return w && w->SphereCast(origin, radius, direction, hit, maxDistance, mask, q);
}

bool Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                      const Quat& orientation, float maxDistance, LayerMask mask, Q q) {
    PhysicsWorld* w = World();
    return w && w->BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, mask, q);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           LayerMask mask, Q q) {
    PhysicsWorld* w = World();
    return w ? w->OverlapBox(center, halfExtents, orientation, mask, q) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask, Q q) {
    PhysicsWorld* w = World();
    return w ? w->OverlapSphere(center, radius, mask, q) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::autoSimulation() {
    PhysicsWorld* w = World();
    return !w || w->autoSimulation();
}

void Physics::SetAutoSimulation(bool on) {
    if (PhysicsWorld* w = World()) w->SetAutoSimulation(on);
}

void Physics::Simulate(float step) {
    if (PhysicsWorld* w = World()) w->Simulate(step);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = World()) w->SyncTransforms();
}

}  // namespace engine
