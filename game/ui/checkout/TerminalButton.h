#pragma once
// A key of the card terminal: a digit, the decimal point or backspace.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/checkout/TerminalButtonType.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class TerminalScreen;

class TerminalButton : public engine::Component {
    ENGINE_COMPONENT(TerminalButton)
public:
    int Number = 1;
    TerminalButtonType ButtonType = TerminalButtonType::NUMBER;
    engine::Ref<engine::ui::Text> Label;
    // Found among the key's object and its ancestors when the scene starts.
    engine::Ref<game::TerminalScreen> TerminalScreen;

    void Configure(engine::Fields& f) override;
    void HandlePressed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> button_;
    engine::EventToken token_;
};

}  // namespace game
