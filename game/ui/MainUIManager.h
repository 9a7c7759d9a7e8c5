#pragma once
// The one scene object that holds every screen and display widget; game logic calls its
// show and update operations directly.
#include <string>

#include "engine/core/Component.h"

namespace game {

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

    const std::string& CurrentScreen() const { return currentScreen_; }
    bool BlackFadeVisible() const { return blackFadeVisible_; }
    const std::string& InteractionInfo() const { return interactionInfo_; }

private:
    std::string currentScreen_;
    std::string interactionInfo_;
    bool blackFadeVisible_ = true;
};

}  // namespace game
