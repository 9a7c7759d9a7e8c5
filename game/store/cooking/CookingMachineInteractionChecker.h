#pragma once
// The large tap area over a cooking machine that holds food: a tap starts a loaded
// machine or hands out what it cooked. Its collider is on only while the machine holds
// units, so an empty machine is aimed at, long-pressed and moved like any furniture.
#include "engine/core/Object.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
}

namespace game {

class CookingMachine;

class CookingMachineInteractionChecker : public Interactable {
    ENGINE_COMPONENT(CookingMachineInteractionChecker)
public:
    bool useOwnOutline = false;
    engine::Ref<engine::Outline> ownOutline;

    void Configure(engine::Fields& f) override;

    game::CookingMachine* CookingMachine();
    engine::Collider* Collider();
    void SetColliderEnable(bool enable);
    // The machine's shelves hand their taps on to this.
    void OnInteractionActionPublic(InteractionSystem* context) { OnInteractionAction(context); }

    void FindOutlineImpl() override;
    void OnInteractionAction(InteractionSystem* context) override;
    const ActionData* GetDefaultAction(InteractionSystem* context) override;
    // Only while there is something to do: a focus held on a running machine would never
    // be armed again when its food is done, and the tap on it would go nowhere.
    bool CanBeInteracted(InteractionSystem* context) override;

private:
    engine::Ref<game::CookingMachine> cookingMachine;
    engine::Ref<engine::Collider> collider;
};

}  // namespace game
