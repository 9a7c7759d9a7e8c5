#include "game/ui/MainUIManager.h"

namespace game {

void MainUIManager::ShowWelcome() { currentScreen_ = "Welcome"; }
void MainUIManager::ShowInGame() { currentScreen_ = "InGame"; }
void MainUIManager::HideBlackFade() { blackFadeVisible_ = false; }
void MainUIManager::ShowInteractionInfo(const std::string& label, const std::string&, bool) {
    interactionInfo_ = label;
}
void MainUIManager::UpdateDollars(float) {}
void MainUIManager::UpdatePremium(int) {}
void MainUIManager::ShowControlsTutorial() { currentScreen_ = "ControlsTutorial"; }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MainUIManager)
