#pragma once
// Components that want trigger and contact notices derive from this as well as from
// Component. The physics world finds them on the objects involved (and on the object
// of a collider's rigid body) after each step.
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
