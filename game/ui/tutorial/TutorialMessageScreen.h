#pragma once
// The tutorial panel: a title and the current step's description, with a notification
// sound when it first shows and a punch when a step is completed.
#include <string>

#include "engine/core/Math.h"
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
    // Over a full screen (the computer, the price editor) the panel leaves its corner,
    // where that screen has its tabs, for a strip along the bottom edge under the
    // interaction line, with the step's text alone.
    engine::Vec2 dockedSize{900, 104};
    engine::Vec2 dockedPosition{0, 8};

    void Configure(engine::Fields& f) override;

    void ShowMessage(const std::string& title, const std::string& content);
    void Punch();
    // Also clears the shown flag, so the next message shows the panel again.
    void Hide() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Dock(bool docked);
    struct Placement {
        engine::Vec2 anchorMin, anchorMax, pivot, size, position;
    };
    Placement corner_{}, body_{};
    bool docked_ = false;
};

}  // namespace game
