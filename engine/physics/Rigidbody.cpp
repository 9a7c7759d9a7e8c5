/*
 * Gathers what callers ask of a body and holds it for the physics world, without calling Bullet
 * itself. Setters store a value and raise a flag, while forces and torques add up in pending sums,
 * so several calls between two steps combine. Enabling the component registers it with the scene's
 * PhysicsWorld, and disabling takes it out again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Configure(Fields& f) {
    f("mass", mass_)("isKinematic", isKinematic_)("useGravity", useGravity_)("drag", drag_)(
        "angularDrag", angularDrag_)("constraints", constraints_);
    // Loaded fields bypass SetMass, so the floor is applied here too: Bullet treats a mass of 0 as
    // a static body.
    mass_ = std::max(mass_, 1e-4f);
}

void Rigidbody::Touch() { propsChanged_ = true; }
void Rigidbody::SetMass(float m) {
    mass_ = std::max(m, 1e-4f);
    Touch();
}
void Rigidbody::SetIsKinematic(bool k) {
    isKinematic_ = k;
    Touch();
}
void Rigidbody::SetUseGravity(bool g) {
    useGravity_ = g;
    Touch();
}
void Rigidbody::SetDrag(float d) {
    drag_ = std::max(d, 0.f);
    Touch();
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.f);
    Touch();
}
void Rigidbody::SetConstraints(uint32_t c) {
    constraints_ = c;
    Touch();
}

void Rigidbody::SetVelocity(const Vec3& v) {
    velocity_ = v;
    // Zero is a valid velocity to ask for, so a flag and not the value marks the request.
    velocitySet_ = true;
    wake_ = true;
}
void Rigidbody::SetAngularVelocity(const Vec3& w) {
    angularVelocity_ = w;
    angularVelocitySet_ = true;
    wake_ = true;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // Uses the mass at the time of the call: acceleration 3 on mass 2 adds force 6, and a
        // later SetMass does not rescale it.
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: pendingImpulse_ += force; break;
        case ForceMode::VelocityChange: pendingImpulse_ += force * mass_; break;
    }
    wake_ = true;
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    // Torque is taken as given for every mode but the impulse ones: the inertia lives in Bullet.
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) pendingAngularImpulse_ += torque;
    else pendingTorque_ += torque;
    wake_ = true;
}

void Rigidbody::WakeUp() { wake_ = true; }

void Rigidbody::OnEnable() { scene()->System<PhysicsWorld>().Register(this); }
void Rigidbody::OnDisable() {
    if (auto* w = scene()->FindSystem<PhysicsWorld>()) w->Unregister(this);
}

ENGINE_REGISTER_COMPONENT(Rigidbody)

}  // namespace engine
