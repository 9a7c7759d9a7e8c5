/*
 * Fills a fixed row of action buttons from a list of actions and hides the buttons left over. The
 * end-of-day button is switched separately.
 */
#include "game/ui/ActionsScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/interaction/ActionButton.h"

namespace game {

void ActionsScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("ActionContainer", ActionContainer)("ActionButtons", ActionButtons)("EndDayAction", EndDayAction);
}

void ActionsScreen::ShowActions(const std::vector<const ActionData*>* actions) {
    // Null and empty differ: null turns the container off, while an empty list leaves it on with
    // its buttons hidden.
    if (!actions) {
        if (ActionContainer) ActionContainer->SetActive(false);
        return;
    }
    if (ActionContainer) ActionContainer->SetActive(true);
    // An action the content does not define would make an empty button that does nothing.
    std::vector<const ActionData*> shown;
    // Missing actions are squeezed out so they leave no gap. With three buttons, the list A, null,
    // B shows A on button 0, B on button 1 and hides button 2.
    for (const ActionData* a : *actions) {
        if (a) shown.push_back(a);
        else engine::Log::Warning("ActionsScreen: an action missing from the content is left out of the bar");
    }
    for (size_t k = 0; k < ActionButtons.size(); ++k) {
        ActionButton* button = ActionButtons[k].get();
        if (!button) continue;
        if (k < shown.size()) {
            button->gameObject()->SetActive(true);
            button->Init(shown[k]);
        } else {
            button->gameObject()->SetActive(false);
        }
    }
}

void ActionsScreen::ShowEndDay(bool flag) {
    if (EndDayAction) EndDayAction->SetActive(flag);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ActionsScreen)
