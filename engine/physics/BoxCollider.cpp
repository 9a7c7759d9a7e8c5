#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"

namespace engine {

void BoxCollider::Configure(Fields& f) {
    Collider::Configure(f);
    f("size", size);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
    // Bullet cannot hold a flat box; keep every side a hair thick.
    const Vec3 half = glm::max(glm::abs(size * scale) * 0.5f, Vec3(1e-3f));
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside Bullet's box; it must not exceed the thinnest half side.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

ColliderShapeKey BoxCollider::ShapeKey() const {
    auto k = Collider::ShapeKey();
    k.size = size;
    return k;
}

ENGINE_REGISTER_COMPONENT(BoxCollider)

}  // namespace engine
