/*
 * Adds one to the active quest's progress per OnSellVehicle event; the event is static, so
 * subscribing and removing need no GameManager instance.
 */
#include "game/quests/SellVehicleQuest.h"

#include "game/flow/GameManager.h"

namespace game {

void SellVehicleQuest::SetActive() {
    QuestBase::SetActive();
    GameManager::OnSellVehicle.Add(this, &SellVehicleQuest::OnSellVehicle);
}

void SellVehicleQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::OnSellVehicle.Remove(this, &SellVehicleQuest::OnSellVehicle);
}

void SellVehicleQuest::OnSellVehicle() { Progress(1.f); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SellVehicleQuest)
