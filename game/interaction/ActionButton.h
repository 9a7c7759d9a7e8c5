#pragma once
// One contextual action button of the in-game display: it shows an action's localised
// name and tells whoever listens when it is pressed. The interaction system listens and
// performs the action.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ActionData;

class ActionButton : public engine::Component {
    ENGINE_COMPONENT(ActionButton)
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Button> button;

    // Raised with the shown action when the button is pressed.
    static inline engine::Event<const ActionData*> OnActionPressed;

    void Configure(engine::Fields& f) override;

    void Init(const ActionData* action);
    const ActionData* CurrentAction() const { return currentAction_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Relabel();
    const ActionData* currentAction_ = nullptr;
    engine::EventToken clickToken_;
    engine::EventToken localeToken_;
};

}  // namespace game
