#include "game/ui/MainUIManager.h"

namespace game {

void MainUIManager::ShowWelcome() { currentScreen_ = "Welcome"; }
void MainUIManager::ShowInGame() { currentScreen_ = "InGame"; }
void MainUIManager::HideBlackFade() { blackFadeVisible_ = false; }
void MainUIManager::ShowInteractionInfo(const std::string& label, const std::string&, bool) {
    interactionInfo_ = label;
}
void MainUIManager::UpdateDollars(float value) { shownDollars_ = value; }
void MainUIManager::UpdatePremium(int value) { shownPremium_ = value; }
void MainUIManager::HideInteractionInfo() { interactionInfo_.clear(); }
void MainUIManager::ShowErrorMessage(const std::string& lab, bool, float) { interactionInfo_ = lab; }
void MainUIManager::ShowTutorialMessage(const std::string&, const std::string&) {}
void MainUIManager::ShowAvailableActions(const std::vector<const ActionData*>*) {}
void MainUIManager::ShowEndDayButton(bool flag) { endDayButton_ = flag; }
void MainUIManager::ShowDayEnd() {
    endDayButton_ = false;
    currentScreen_ = "DayEnd";
}
void MainUIManager::UpdateStoreLevel(int lev, float val) {
    shownLevel_ = lev;
    shownLevelProgress_ = val;
}
void MainUIManager::ShowComputerScreen() { currentScreen_ = "Computer"; }
void MainUIManager::ShowPriceChange(const ProductData*) { currentScreen_ = "PriceChange"; }
void MainUIManager::ShowDollarsChange(float) {}
void MainUIManager::ShowIncomeBonus() { currentScreen_ = "IncomeBonus"; }
void MainUIManager::ShowControlsTutorial() { currentScreen_ = "ControlsTutorial"; }
void MainUIManager::StartLongClick() {
    longClickShown_ = true;
    longClickProgress_ = 0;
}
void MainUIManager::UpdateLongClick(float progress) { longClickProgress_ = progress; }
void MainUIManager::EndLongClick() {
    longClickShown_ = false;
    longClickProgress_ = 0;
}
void MainUIManager::HideControls() { controlsShown_ = false; }
void MainUIManager::ShowControls() { controlsShown_ = true; }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MainUIManager)
