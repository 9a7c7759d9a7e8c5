/*
 * Binds one action at a time to a button and its label. Init replaces the localized string and
 * writes the label, later language changes arrive through ChangedValue, and a click ends in the
 * interaction system's PerformAction with the action's type. The action objects are only pointed
 * to, so they must outlive the button's use of them.
 */
#include "game/interaction/ActionButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizedString.h"

namespace game {

ActionButton::ActionButton() = default;
ActionButton::~ActionButton() = default;

void ActionButton::Configure(engine::Fields& f) { f("ActionName", ActionName)("button", button); }

void ActionButton::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (!ActionName) ActionName = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    if (button) button->onClick.Add(this, [this] { PerformAction(); });
}

void ActionButton::OnDestroy() { localizedAction.reset(); }

void ActionButton::Init(const ActionData* act) {
    currentAction_ = act;
    if (!act) {
        // Without the string no later language change can write over the emptied label.
        localizedAction.reset();
        ChangedValue("");
        return;
    }
    localizedAction = std::make_unique<LocalizedString>(LocalizationManager::LocalizationTable, act->actionName);
    localizedAction->StringChanged.Add(this, &ActionButton::ChangedValue);
    // The label is written directly as well, so it is right at once and does not wait for a change
    // of language.
    ChangedValue(localizedAction->GetLocalizedString());
}

void ActionButton::ChangedValue(const std::string& s) {
    if (ActionName) ActionName->SetText(s);
}

std::string ActionButton::Label() const { return ActionName ? ActionName->text() : std::string(); }

void ActionButton::OnPointerDown(engine::ui::PointerEventData&) { pressedAction_ = currentAction_; }

void ActionButton::PerformAction() {
    // A press by reference (a script) has no finger down and acts on the current action.
    const ActionData* action = pressedAction_ ? pressedAction_ : currentAction_;
    // Forgotten before acting, so that a later press by script falls back to the current action
    // and not to this one.
    pressedAction_ = nullptr;
    if (!action) return;
    engine::Log::Info("PRessed action {}", ToString(action->actionType));
    if (InteractionSystem* system = InteractionSystem::Instance()) system->PerformAction(action->actionType);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ActionButton)
