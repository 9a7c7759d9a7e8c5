#pragma once
// Destroys the empty boxes that hit it; full and carried boxes stay.
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"
#include "game/interaction/Interactable.h"

namespace engine {
class GameObject;
}

namespace game {

class TrashBin : public Interactable, public engine::PhysicsListener {
    ENGINE_COMPONENT(TrashBin)
public:
    engine::Ref<engine::GameObject> trashPoint;

    void Configure(engine::Fields& f) override;
    void OnInteractionAction(InteractionSystem* /*context*/) override {}
    // It can be aimed at with a box in hand.
    bool CanBeInteracted(InteractionSystem* /*context*/) override { return CanInteract; }
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
