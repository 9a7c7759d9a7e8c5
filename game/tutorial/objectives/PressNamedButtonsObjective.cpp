/*
 * Fills the inherited ButtonsToCheck by name, then leaves subscribing, the hand and completion to
 * PressButtonObjective.
 */
#include "game/tutorial/objectives/PressNamedButtonsObjective.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

namespace game {

void PressNamedButtonsObjective::Configure(engine::Fields& f) {
    PressButtonObjective::Configure(f);
    f("parent", parent)("ButtonsName", ButtonsName);
}

void PressNamedButtonsObjective::SetActive() {
    // Discards configured or earlier entries. This must run before the base SetActive, which
    // subscribes to whatever the list holds at that moment.
    ButtonsToCheck.clear();
    for (engine::GameObject* go : ActiveTree(parent.get()))
        if (go->name().starts_with(ButtonsName))
            if (auto* button = go->GetComponent<engine::ui::Button>()) ButtonsToCheck.emplace_back(button);
    PressButtonObjective::SetActive();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PressNamedButtonsObjective)
