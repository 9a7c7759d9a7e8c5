/*
 * Completes the step on the GameManager sale event, listening from SetActive until HandleDone.
 */
#include "game/tutorial/objectives/SellVehicleObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"

namespace game {

void SellVehicleObjective::SetActive() {
    PlayerObjective::SetActive();
    GameManager::OnSellVehicle.Add(this, &SellVehicleObjective::OnSellVehicle);
}

void SellVehicleObjective::HandleDone() {
    PlayerObjective::HandleDone();
    GameManager::OnSellVehicle.Remove(this, &SellVehicleObjective::OnSellVehicle);
}

// The event carries no vehicle, so any sale it reports counts, whichever vehicle was sold.
void SellVehicleObjective::OnSellVehicle() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SellVehicleObjective)
