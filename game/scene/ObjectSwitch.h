#pragma once
// A trigger that shows or hides one object whenever anything enters it. Leaving does
// nothing, so a switch that hides never shows the object again by itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class ObjectSwitch : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(ObjectSwitch)
public:
    engine::Ref<engine::GameObject> ObjectToSwitch;
    bool TurnObject = false;

    void Configure(engine::Fields& f) override;
    // What the scene failed to set for it; empty when nothing.
    std::string ContentProblem() const;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
