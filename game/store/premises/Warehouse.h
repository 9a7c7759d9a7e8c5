#pragma once
// A drop zone of the store: a goods box that touches it is taken in, its units counted
// into the warehouse stock of the save, and the box vanishes. A tap opens the warehouse.
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
}

namespace game {

class Cardbox;

class Warehouse : public Interactable, public engine::PhysicsListener {
    ENGINE_COMPONENT(Warehouse)
public:
    static constexpr float takeInTime = 0.15f;

    engine::Ref<engine::Collider> trigger;

    void Configure(engine::Fields& f) override;
    void OnInteractionAction(InteractionSystem* context) override;
    bool SupportsLongClick() override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;

    // Takes the box in once: its stock and the box list of the save change together.
    // False for a box that is carried or already on its way out.
    bool TakeIn(Cardbox* box);
};

}  // namespace game
