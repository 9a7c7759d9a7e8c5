#pragma once
// Binds a button of the content to game operations by name, the way a screen's buttons
// are wired in the scene: "GameManager.EndDay", "GameManager.CofirmWelcomeMessage",
// "GameManager.ShowInGame", "GameManager.ShowTutorial", "MainUIManager.ShowSettings" and
// "Screen.Hide" (the screen the button sits in), and the payment screens' buttons
// "GiveChangeScreen.ResetChange", "GiveChangeScreen.CofirmChange" and
// "TerminalScreen.ConfirmPayment" (on the screen the button sits in). Names outside this
// list are refused when the content is read, so a typing slip shows in the log, not as a
// dead button.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Button;
}

namespace game {

class ButtonCall : public engine::Component {
    ENGINE_COMPONENT(ButtonCall)
public:
    std::vector<std::string> calls;

    void Configure(engine::Fields& f) override;
    static bool IsKnownCall(const std::string& name);
    // Runs the calls in order, as a click does.
    void Invoke();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> button_;
};

}  // namespace game
