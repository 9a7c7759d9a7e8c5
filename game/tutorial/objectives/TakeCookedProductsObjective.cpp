/*
 * Completes the step when the shared PickedUpCookedProducts event fires, with an optional arrow
 * over a machine that has food ready.
 */
#include "game/tutorial/objectives/TakeCookedProductsObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/store/cooking/CookingMachine.h"

namespace game {

void TakeCookedProductsObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("ShowArrow", ShowArrow)("ArrowPosDiff", ArrowPosDiff)("ForceUseTargetTransformPosition",
                                                            ForceUseTargetTransformPosition);
}

void TakeCookedProductsObjective::SetActive() {
    PlayerObjective::SetActive();
    CookingMachine::PickedUpCookedProducts.Add(this, &TakeCookedProductsObjective::OnPickedUp);
    if (ShowArrow)
        for (Cupboard* cup : StoreCupboards()) {
            auto* machine = dynamic_cast<CookingMachine*>(cup);
            // The cast result is tested first, since ordinary cupboards give null. For a shelf, a
            // machine with nothing to pick up and a ready machine, the arrow goes over the third.
            if (!machine || !(machine->CanPickupCookedProducts())) continue;
            ShowArrowOver(machine, ForceUseTargetTransformPosition, ArrowPosDiff);
            // The target is chosen once, at activation; this loop does not run again if another
            // machine becomes ready later.
            break;
        }
}

void TakeCookedProductsObjective::HandleDone() {
    CookingMachine::PickedUpCookedProducts.Remove(this, &TakeCookedProductsObjective::OnPickedUp);
    HideArrows();
    PlayerObjective::HandleDone();
}

void TakeCookedProductsObjective::OnPickedUp() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TakeCookedProductsObjective)
