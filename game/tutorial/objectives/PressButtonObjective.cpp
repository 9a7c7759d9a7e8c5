/*
 * Subscribes to the click event of each button in ButtonsToCheck, optionally shows the pointing
 * hand over one of them, and completes the step on the first click. The subscribed buttons are
 * remembered in subscribed_, so that HandleDone undoes exactly what SetActive did.
 */
#include "game/tutorial/objectives/PressButtonObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void PressButtonObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("ButtonsToCheck", ButtonsToCheck)("ButtonIndexToFocus", ButtonIndexToFocus)("HandShift", HandShift)(
        "HandRotation", HandRotation);
}

void PressButtonObjective::SetActive() {
    PlayerObjective::SetActive();
    subscribed_.clear();
    for (const auto& w : ButtonsToCheck) {
        if (!w) continue;
        w->onClick.Add(this, &PressButtonObjective::OnClicked);
        subscribed_.push_back(w);
    }
    const int count = static_cast<int>(ButtonsToCheck.size());
    // The index counts entries of ButtonsToCheck, null ones included. With three entries 0 to 2
    // are valid; -1, 3 or a null entry gives no hand.
    if (ButtonIndexToFocus >= 0 && ButtonIndexToFocus < count &&
        ButtonsToCheck[static_cast<size_t>(ButtonIndexToFocus)])
        if (TutorialManager* t = TutorialManager::Instance())
            t->ShowGuiHand(ButtonsToCheck[static_cast<size_t>(ButtonIndexToFocus)]->transform(), HandShift,
                           HandRotation, false);
}

void PressButtonObjective::HandleDone() {
    PlayerObjective::HandleDone();
    // Walks subscribed_ rather than ButtonsToCheck, because a derived class may refill that list.
    for (const auto& w : subscribed_)
        if (w) w->onClick.Remove(this, &PressButtonObjective::OnClicked);
    subscribed_.clear();
    HideGuiHand();
}

void PressButtonObjective::OnClicked() {
    engine::Log::Info("Button clicked tutorial");
    NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PressButtonObjective)
