/*
 * Completes the step when the shared StartedCooking event fires, whichever machine raised it, and
 * can point an arrow at one machine meanwhile.
 */
#include "game/tutorial/objectives/RunCookingMachineObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/store/cooking/CookingMachine.h"

namespace game {

void RunCookingMachineObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("ShowArrow", ShowArrow)("ArrowPosDiff", ArrowPosDiff)("ForceUseTargetTransformPosition",
                                                            ForceUseTargetTransformPosition);
}

void RunCookingMachineObjective::SetActive() {
    PlayerObjective::SetActive();
    // The listener is added before the arrow search, so the step can complete even if the store
    // has no machine to point at.
    CookingMachine::StartedCooking.Add(this, &RunCookingMachineObjective::OnStartedCooking);
    if (ShowArrow)
        for (Cupboard* cup : StoreCupboards()) {
            auto* machine = dynamic_cast<CookingMachine*>(cup);
            // Ordinary cupboards share this list and fail the cast. In a list of shelf, machine,
            // machine, the arrow goes over the second entry.
            if (!machine) continue;
            ShowArrowOver(machine, ForceUseTargetTransformPosition, ArrowPosDiff);
            break;
        }
}

void RunCookingMachineObjective::HandleDone() {
    PlayerObjective::HandleDone();
    CookingMachine::StartedCooking.Remove(this, &RunCookingMachineObjective::OnStartedCooking);
    HideArrows();
}

void RunCookingMachineObjective::OnStartedCooking() {
    engine::Log::Info("Current tutorial step interaction!");
    NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::RunCookingMachineObjective)
