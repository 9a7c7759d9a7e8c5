#pragma once
// A kinematic capsule moved by hand: Move sweeps it through the world, sliding along
// what it touches, climbing steps up to stepOffset and treating slopes up to
// slopeLimit as ground. Like the controller the game was made for, it keeps skinWidth
// away from what it touches, so it rests that far above the ground. It blocks dynamic
// bodies and sets off triggers like a body.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController : public Collider {
    ENGINE_COMPONENT(CharacterController)
public:
    float radius = 0.5f;
    float height = 2.f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;  // degrees
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    void Configure(Fields& f) override;

    // Moves by `motion` (world units); returns where it touched (CollisionFlags bits).
    uint32_t Move(const Vec3& motion);
    // Walks at `speed` (per second, its y ignored) for this frame, falling under gravity
    // while there is no ground below; true when it stands on the ground afterwards.
    bool SimpleMove(const Vec3& speed);
    bool isGrounded() const { return grounded_; }
    uint32_t collisionFlags() const { return flags_; }
    // The speed of the last move.
    Vec3 velocity() const { return velocity_; }

    Bounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override;

private:
    Vec3 SlideMove(const Vec3& start, const Vec3& motion, uint32_t& flags, const btConvexShape& shape);

    bool grounded_ = false;
    float fallSpeed_ = 0;  // of SimpleMove, downward negative
    uint32_t flags_ = 0;
    Vec3 velocity_{0};
};

}  // namespace engine
