/*
 * A round collider whose one radius feeds its saved fields, its local bounds, its Bullet shape and
 * the key describing that shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    void Configure(Fields& f) override;
    Bounds LocalBounds() const override { return {center, Vec3(radius)}; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override;
};

}  // namespace engine
