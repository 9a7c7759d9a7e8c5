#pragma once
// A zone no goods box may rest in: a box that lands there is stopped and put back into
// the safe drop area. The box in the player's hands and furniture boxes pass.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class CardboxProhibitTrigger : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(CardboxProhibitTrigger)
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
