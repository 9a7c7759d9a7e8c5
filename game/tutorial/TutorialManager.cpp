#include "game/tutorial/TutorialManager.h"

#include "engine/core/Fields.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/text/LocalizationManager.h"

namespace game {

void TutorialManager::Configure(engine::Fields& f) { f("checkoutsForHints", checkoutsForHints); }

void TutorialManager::ShowTutorial() { ++timesShown_; }

bool TutorialManager::ShouldShowInitialInteractionHints() {
    if (!initialInteractionHints) return false;
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return false;
    if (saver->GetCheckouts() < checkoutsForHints) return true;
    initialInteractionHints = false;
    return false;
}

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint hintType, bool left) {
    if (!ShouldShowInitialInteractionHints()) return false;
    const std::string text = LocalizationManager::GetLocalizedString(initialHints.at(static_cast<size_t>(hintType)));
    if (GameManager* gm = GameManager::Instance()) gm->ShowInfoMessage(text, "", left);
    return true;
}

void TutorialManager::ShowInteractionError(ErrorHint hintType, bool left) {
    const std::string text = LocalizationManager::GetLocalizedString(errorHints.at(static_cast<size_t>(hintType)));
    if (GameManager* gm = GameManager::Instance()) gm->ShowErrorMessage(text, left, -1.f);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TutorialManager)
