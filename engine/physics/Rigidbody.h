#pragma once
// A simulated body. Its colliders are the ones on its object and on children that have
// no body of their own. A dynamic body writes its pose back to the transform after
// every step; a kinematic one follows its transform and pushes dynamic bodies aside.
// Moving the transform of a dynamic body teleports it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    void Configure(Fields& f) override;

    float mass() const { return mass_; }
    void SetMass(float m);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool k);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t c);

    Vec3 velocity() const { return velocity_; }
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void SetAngularVelocity(const Vec3& w);

    // Applied during the next physics step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const { return sleeping_; }
    void WakeUp();

private:
    friend class PhysicsWorld;
    void Touch();

    float mass_ = 1.f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    uint32_t constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{0}, angularVelocity_{0};
    // Work for the world to pick up at its next step.
    Vec3 pendingForce_{0}, pendingImpulse_{0}, pendingTorque_{0}, pendingAngularImpulse_{0};
    bool velocitySet_ = false, angularVelocitySet_ = false;
    bool propsChanged_ = false, wake_ = false, sleeping_ = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
