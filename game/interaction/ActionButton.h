#pragma once
// One button of the actions bar: it shows the label of its action in the selected
// language and, when pressed, hands the action's type to the interaction system.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ActionData;
class LocalizedString;

class ActionButton : public engine::Component, public engine::ui::IPointerDownHandler {
    ENGINE_COMPONENT(ActionButton)
public:
    ActionButton();
    ~ActionButton() override;

    // The label drawn on the button (found among the children when not set).
    engine::Ref<engine::ui::Text> ActionName;
    // The pressable part (the button of this object when not set).
    engine::Ref<engine::ui::Button> button;

    void Configure(engine::Fields& f) override;

    const ActionData* CurrentAction() const { return currentAction_; }
    void SetCurrentAction(const ActionData* act) { currentAction_ = act; }

    // Stands for this action from now on; the label follows the language of the moment.
    void Init(const ActionData* act);
    void ChangedValue(const std::string& s);
    // The button's press.
    void PerformAction();

    // The label as shown.
    std::string Label() const;

    // A press acts on the action the button stood for when the finger came down: the
    // click lands after the release animation, when the bar may show something else.
    void OnPointerDown(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override { pressedAction_ = nullptr; }
    void OnDestroy() override;

private:
    const ActionData* currentAction_ = nullptr;
    const ActionData* pressedAction_ = nullptr;
    // Replaced on every Init, so a re-used button follows only its latest action.
    std::unique_ptr<LocalizedString> localizedAction;
};

}  // namespace game
