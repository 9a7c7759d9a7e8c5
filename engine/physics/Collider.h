#pragma once
// A collision shape on a scene object. Colliders under a Rigidbody (on its object or
// its children) move with that body; all others are static and follow their
// transform. A trigger reports what enters it and blocks nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;
class btConvexShape;

namespace engine {

class Rigidbody;

// Everything that defines a collider's Bullet shape: when any of it changes, the world
// rebuilds the shape. Each kind of collider sets the measures it has; the rest stay 0.
struct ColliderShapeKey {
    Vec3 center{0};
    bool isTrigger = false;
    Vec3 size{0};                  // a box
    float radius = 0, height = 0;  // a sphere, a capsule, a character controller
    int direction = 0;             // a capsule's axis
    int meshVersion = 0;           // a mesh: its triangles changed
    bool operator==(const ColliderShapeKey&) const = default;
};

class Collider : public Component {
public:
    Vec3 center{0};  // in the object's local space
    bool isTrigger = false;

    void Configure(Fields& f) override;

    // The nearest Rigidbody on this object or its parents, if any.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    // World pose of the shape's centre.
    Vec3 WorldCenter() const;
    Quat WorldRotation() const;

    // Local box around the shape centred on `center`, unscaled.
    virtual Bounds LocalBounds() const = 0;
    // The Bullet shape with the object's world scale baked in.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
    virtual ColliderShapeKey ShapeKey() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
