#pragma once
// A drop zone of the store: a goods box that touches it is taken in, its units counted
// into the warehouse stock of the save, and the box vanishes. A tap opens the warehouse
// screen, from which stock comes out again as a box on the floor.
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
}

namespace game {

class Cardbox;
class CardboxGeneral;
class ProductData;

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
    // Takes one box's worth of the product's stock (read now) out into a new box at a
    // box spawn point; the stock loses what the box holds, no more. The stock and the box
    // list of the save change together, as for a take-in. None (nothing changed) when
    // there is no stock or no box can come out.
    static CardboxGeneral* TakeOut(const ProductData* product);
};

}  // namespace game
