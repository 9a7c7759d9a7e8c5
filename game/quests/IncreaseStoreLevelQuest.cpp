/*
 * Counts one step per StoreLevelChanged event, whatever the new level is, between SetActive and
 * HandleDone.
 */
#include "game/quests/IncreaseStoreLevelQuest.h"

#include "game/flow/GameManager.h"
#include "game/text/LocalizationManager.h"
namespace game {

void IncreaseStoreLevelQuest::SetActive() {
    QuestBase::SetActive();
    GameManager::StoreLevelChanged.Add(this, &IncreaseStoreLevelQuest::OnStoreLevelChanged);
}

void IncreaseStoreLevelQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::StoreLevelChanged.Remove(this, &IncreaseStoreLevelQuest::OnStoreLevelChanged);
}

void IncreaseStoreLevelQuest::OnStoreLevelChanged() { Progress(1.f); }

// Leaves out the "progress/target" suffix the base adds, so the panel text stays the same after
// each step.
std::string IncreaseStoreLevelQuest::GetDesctiption() { return LocalizationManager::GetLocalizedString(description); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::IncreaseStoreLevelQuest)
