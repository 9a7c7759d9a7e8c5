/*
 * Passes a key press on to the terminal screen with the key's type and number. The key keeps no
 * typed text itself; the screen decides whether the press counts.
 */
#include "game/ui/checkout/TerminalButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/sound/SoundEngine.h"
#include "game/ui/checkout/TerminalScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::TerminalButton)

void TerminalButton::Configure(engine::Fields& f) { f("Number", Number)("ButtonType", ButtonType)("Label", Label); }

void TerminalButton::Awake() {
    button_ = GetComponent<engine::ui::Button>();
    if (button_) token_ = button_->onClick.Add([this] { HandlePressed(); });
}

void TerminalButton::OnDestroy() {
    // Removed by token, since the listener captures this key and was added without an owner.
    if (button_ && token_) button_->onClick.Remove(token_);
}

void TerminalButton::Start() {
    // A screen already set is kept, and the search runs only without one.
    if (!TerminalScreen) TerminalScreen = gameObject()->GetComponentInParent<game::TerminalScreen>(true);
    // Only digit keys take their caption from Number; the others keep the text they have.
    if (ButtonType == TerminalButtonType::NUMBER && Label) Label->SetText(std::to_string(Number));
}

void TerminalButton::HandlePressed() {
    // The click sounds before the screen is asked, so even a press that the screen ignores is
    // heard.
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::TERMINAL_CLICK);
    if (TerminalScreen) TerminalScreen->HandleButton(ButtonType, Number);
}

}  // namespace game
