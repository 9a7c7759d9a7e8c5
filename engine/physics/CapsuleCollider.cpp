/*
 * Builds a capsule from a radius, an end-to-end height and an axis number. The virtual CreateShape
 * hands its fields to the static MakeCapsule, which applies the scale and converts the measures to
 * Bullet's.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"

namespace engine {

void CapsuleCollider::Configure(Fields& f) {
    Collider::Configure(f);
    f("radius", radius)("height", height)("direction", direction);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 e(radius);
    // A height below the diameter counts as a sphere: radius 0.5 and height 0.6 still reach 0.5
    // along the axis.
    e[std::clamp(direction, 0, 2)] = std::max(height * 0.5f, radius);
    return {center, e};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeCapsule(float radius, float height, int direction,
                                                               const Vec3& scale) {
    const int axis = std::clamp(direction, 0, 2);
    const Vec3 s = glm::abs(scale);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, s[i]);
    const float r = std::max(radius * across, 1e-3f);
    // The height never drops below the two caps, so `cylinder` cannot go negative. With radius
    // 0.5, height 2 and scale (2, 1, 1) on axis 1, r is 1, h is 2 and the straight part 0.
    const float h = std::max(height * s[axis], 2 * r);
    const float cylinder = h - 2 * r;  // Bullet wants the straight part only
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
    return MakeCapsule(radius, height, direction, scale);
}

ColliderShapeKey CapsuleCollider::ShapeKey() const {
    auto k = Collider::ShapeKey();
    k.radius = radius;
    k.height = height;
    k.direction = direction;
    return k;
}

ENGINE_REGISTER_COMPONENT(CapsuleCollider)

}  // namespace engine
