#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"

namespace engine {

void SphereCollider::Configure(Fields& f) {
    Collider::Configure(f);
    f("radius", radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
    // A sphere stays round: the largest axis of the scale wins.
    const Vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(std::max(radius * std::max({s.x, s.y, s.z}), 1e-3f));
}

ColliderShapeKey SphereCollider::ShapeKey() const {
    auto k = Collider::ShapeKey();
    k.radius = radius;
    return k;
}

ENGINE_REGISTER_COMPONENT(SphereCollider)

}  // namespace engine
