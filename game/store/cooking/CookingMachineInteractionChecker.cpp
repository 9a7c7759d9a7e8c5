/*
 * Turns a tap on a cooking machine into the one step the machine is ready for: starting a run or,
 * failing that, handing out the cooked food. The offered action and the tap ask the machine the
 * same two questions in the same order, so the prompt matches what the tap does. Machine and
 * collider are looked up on first use and kept for later calls.
 */
#include "game/store/cooking/CookingMachineInteractionChecker.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/cooking/CookingMachine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CookingMachineInteractionChecker)

void CookingMachineInteractionChecker::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("useOwnOutline", useOwnOutline)("ownOutline", ownOutline);
}

game::CookingMachine* CookingMachineInteractionChecker::CookingMachine() {
    // A failed search is repeated on the next call, so callers must be ready for null.
    if (!cookingMachine) cookingMachine = gameObject()->GetComponentInParent<game::CookingMachine>(true);
    return cookingMachine.get();
}

engine::Collider* CookingMachineInteractionChecker::Collider() {
    if (!collider) collider = GetComponent<engine::Collider>();
    return collider.get();
}

void CookingMachineInteractionChecker::SetColliderEnable(bool enable) {
    if (engine::Collider* c = Collider()) c->SetEnabled(enable);
}

void CookingMachineInteractionChecker::FindOutlineImpl() {
    if (!useOwnOutline) {
        Interactable::FindOutlineImpl();
        return;
    }
    // Taken as configured, even when empty; the base search is not a fallback here.
    outline = ownOutline;
}

void CookingMachineInteractionChecker::OnInteractionAction(InteractionSystem* /*context*/) {
    game::CookingMachine* machine = CookingMachine();
    if (!machine) return;
    if (machine->CanStartCooking()) machine->StartCooking();
    else if (machine->CanPickupCookedProducts()) machine->PickupCookedProducts();
}

const ActionData* CookingMachineInteractionChecker::GetDefaultAction(InteractionSystem* context) {
    game::CookingMachine* machine = CookingMachine();
    if (!machine || !context) return nullptr;
    if (machine->CanStartCooking()) return context->GetAction(ActionType::START_COOKING);
    if (machine->CanPickupCookedProducts()) return context->GetAction(ActionType::PICKUP_COOKED_PRODUCTS);
    return nullptr;
}

bool CookingMachineInteractionChecker::CanBeInteracted(InteractionSystem* context) {
    // A missing machine or a null context gives no default action, so both refuse the focus too.
    return Interactable::CanBeInteracted(context) && GetDefaultAction(context) != nullptr;
}

}  // namespace game
