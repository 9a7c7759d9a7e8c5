/*
 * Completes the step when the shared FinishedCooking event fires, listening from activation until
 * HandleDone.
 */
#include "game/tutorial/objectives/WaitForEndCookingObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/store/cooking/CookingMachine.h"

namespace game {

void WaitForEndCookingObjective::SetActive() {
    PlayerObjective::SetActive();
    CookingMachine::FinishedCooking.Add(this, &WaitForEndCookingObjective::OnFinishedCooking);
}

void WaitForEndCookingObjective::HandleDone() {
    CookingMachine::FinishedCooking.Remove(this, &WaitForEndCookingObjective::OnFinishedCooking);
    PlayerObjective::HandleDone();
}

// No machine is passed in, so whichever one finishes first after activation completes the step.
void WaitForEndCookingObjective::OnFinishedCooking() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::WaitForEndCookingObjective)
