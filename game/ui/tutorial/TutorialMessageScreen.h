#pragma once
// The tutorial panel: a title and the current step's description, with a notification
// sound when it first shows and a punch when a step is completed.
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Text;
}

namespace game {

class TutorialMessageScreen : public BaseUIScreen {
    ENGINE_COMPONENT(TutorialMessageScreen)
public:
    engine::Ref<engine::ui::Text> TutorialTitle;
    engine::Ref<engine::ui::Text> TutorialContent;
    engine::Ref<engine::GameObject> Content;
    bool tutorialVisible = false;

    void Configure(engine::Fields& f) override;

    void ShowMessage(const std::string& title, const std::string& content);
    void Punch();
    // Also clears the shown flag, so the next message shows the panel again.
    void Hide() override;
};

}  // namespace game
