#include "game/tutorial/TutorialManager.h"

namespace game {

void TutorialManager::ShowTutorial() { ++timesShown_; }

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint, bool) { return false; }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TutorialManager)
