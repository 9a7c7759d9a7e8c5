/*
 * Advances the active quest by the line count of each OnNewOrders event, so an order of 3 lines
 * adds 3, not 1; it listens on the GameManager instance from SetActive to HandleDone.
 */
#include "game/quests/OrderProductsQuest.h"

#include "game/flow/GameManager.h"

namespace game {

void OrderProductsQuest::SetActive() {
    QuestBase::SetActive();
    if (GameManager* gm = GameManager::Instance()) gm->OnNewOrders.Add(this, &OrderProductsQuest::OnNewOrders);
}

void OrderProductsQuest::HandleDone() {
    QuestBase::HandleDone();
    if (GameManager* gm = GameManager::Instance()) gm->OnNewOrders.Remove(this, &OrderProductsQuest::OnNewOrders);
}

void OrderProductsQuest::OnNewOrders(int lines) { Progress(static_cast<float>(lines)); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::OrderProductsQuest)
