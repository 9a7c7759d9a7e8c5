/*
 * Holds what the collider kinds share: finding the body they belong to, their world pose and
 * bounds, and the base of the shape key. Enabling a collider registers it with its scene's
 * PhysicsWorld and disabling removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Configure(Fields& f) { f("center", center)("isTrigger", isTrigger); }

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Vec3 Collider::WorldCenter() const { return transform()->TransformPoint(center); }
Quat Collider::WorldRotation() const { return transform()->rotation(); }

Bounds Collider::bounds() const {
    const Bounds local = LocalBounds();
    const Mat4 m = transform()->localToWorldMatrix();
    Bounds out{Vec3(m * Vec4(local.center, 1.f)), Vec3(0)};
    // Under rotation any corner can be the outermost, so all eight are transformed. The bits of
    // `i` choose the signs: 5 gives (1, -1, 1).
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = local.center + local.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        out.Encapsulate(Vec3(m * Vec4(corner, 1.f)));
    }
    return out;
}

ColliderShapeKey Collider::ShapeKey() const {
    ColliderShapeKey k;
    k.center = center;
    k.isTrigger = isTrigger;
    return k;
}

void Collider::OnEnable() { scene()->System<PhysicsWorld>().Register(this); }
void Collider::OnDisable() {
    // Uses FindSystem and a null check, so disabling also works when the scene has no physics
    // world.
    if (auto* w = scene()->FindSystem<PhysicsWorld>()) w->Unregister(this);
}

}  // namespace engine
