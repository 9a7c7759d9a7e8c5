#include "game/tutorial/TutorialManager.h"

namespace game {

void TutorialManager::ShowTutorial() { ++timesShown_; }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TutorialManager)
