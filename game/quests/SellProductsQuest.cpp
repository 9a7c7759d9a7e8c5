/*
 * Advances the active quest by the unit count of each OnProductsSell event, so a sale of 4 units
 * adds 4; the subscription on the GameManager instance lasts from SetActive to HandleDone.
 */
#include "game/quests/SellProductsQuest.h"

#include "game/flow/GameManager.h"

namespace game {

void SellProductsQuest::SetActive() {
    QuestBase::SetActive();
    if (GameManager* gm = GameManager::Instance()) gm->OnProductsSell.Add(this, &SellProductsQuest::OnProductsSell);
}

void SellProductsQuest::HandleDone() {
    QuestBase::HandleDone();
    if (GameManager* gm = GameManager::Instance()) gm->OnProductsSell.Remove(this, &SellProductsQuest::OnProductsSell);
}

void SellProductsQuest::OnProductsSell(int count) { Progress(static_cast<float>(count)); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SellProductsQuest)
