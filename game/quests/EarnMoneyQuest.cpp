/*
 * Adds the income carried by each OnMoneyEarn event to the active quest's progress, from SetActive
 * to HandleDone; with no GameManager instance, nothing is subscribed or removed.
 */
#include "game/quests/EarnMoneyQuest.h"

#include "game/flow/GameManager.h"

namespace game {

void EarnMoneyQuest::SetActive() {
    QuestBase::SetActive();
    if (GameManager* gm = GameManager::Instance()) gm->OnMoneyEarn.Add(this, &EarnMoneyQuest::OnMoneyEarn);
}

void EarnMoneyQuest::HandleDone() {
    QuestBase::HandleDone();
    if (GameManager* gm = GameManager::Instance()) gm->OnMoneyEarn.Remove(this, &EarnMoneyQuest::OnMoneyEarn);
}

void EarnMoneyQuest::OnMoneyEarn(float income) { Progress(income); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::EarnMoneyQuest)
