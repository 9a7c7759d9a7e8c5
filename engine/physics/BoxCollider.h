/*
 * Adds a box to the collider family: `size` holds full edge lengths, so the default 1 gives local
 * half extents of 0.5.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vec3 size{1};

    void Configure(Fields& f) override;
    Bounds LocalBounds() const override { return {center, size * 0.5f}; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override;
};

}  // namespace engine
