#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule along the object's local y axis (direction 1), or x (0) or z (2).
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.f;  // end to end, caps included
    int direction = 1;

    void Configure(Fields& f) override;
    Bounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override;

    // Shared with the character controller, which is a capsule too.
    static std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int direction, const Vec3& scale);
};

}  // namespace engine
