#pragma once
// The one scene object that holds every screen and display widget; game logic calls its
// show and update operations directly.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class ActionData;
class ProductData;

class MainUIManager : public engine::Component {
    ENGINE_COMPONENT(MainUIManager)
public:
    // The welcome screen of the first run becomes the current screen.
    void ShowWelcome();
    // The in-game display becomes the current screen.
    void ShowInGame();
    // The black cover shown until the save is loaded.
    void HideBlackFade();
    void ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left);
    void UpdateDollars(float value);
    void UpdatePremium(int value);
    // The first-run controls introduction; calls GameManager::ShowTutorial when it ends.
    void ShowControlsTutorial();

    void HideInteractionInfo();
    void ShowErrorMessage(const std::string& lab, bool left, float time);
    void ShowTutorialMessage(const std::string& title, const std::string& lab);
    // None hides the action buttons.
    void ShowAvailableActions(const std::vector<const ActionData*>* actions);
    void ShowEndDayButton(bool flag);
    void ShowDayEnd();
    void UpdateStoreLevel(int lev, float val);
    void ShowComputerScreen();
    void ShowPriceChange(const ProductData* item);
    // The money-change pop-up beside the money counter.
    void ShowDollarsChange(float value);
    void ShowIncomeBonus();
    // The long-press progress ring.
    void StartLongClick();
    void UpdateLongClick(float progress);
    void EndLongClick();
    // The on-screen player controls.
    void HideControls();
    void ShowControls();

    bool EndDayButtonShown() const { return endDayButton_; }
    int ShownLevel() const { return shownLevel_; }
    float ShownLevelProgress() const { return shownLevelProgress_; }
    float ShownDollars() const { return shownDollars_; }
    int ShownPremium() const { return shownPremium_; }
    const std::string& CurrentScreen() const { return currentScreen_; }
    bool BlackFadeVisible() const { return blackFadeVisible_; }
    const std::string& InteractionInfo() const { return interactionInfo_; }
    bool LongClickShown() const { return longClickShown_; }
    float LongClickProgress() const { return longClickProgress_; }
    bool ControlsShown() const { return controlsShown_; }

private:
    std::string currentScreen_;
    std::string interactionInfo_;
    bool blackFadeVisible_ = true;
    bool endDayButton_ = false;
    int shownLevel_ = 0;
    float shownLevelProgress_ = 0;
    float shownDollars_ = 0;
    int shownPremium_ = 0;
    bool longClickShown_ = false;
    float longClickProgress_ = 0;
    bool controlsShown_ = true;
};

}  // namespace game
