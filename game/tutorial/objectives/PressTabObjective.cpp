/*
 * Subscribes to the value change of each listed toggle, optionally shows the hand over one of
 * them, and completes the step when a listed toggle turns on. SetActive records its subscriptions
 * in subscribed_, and HandleDone uses that record to remove them and then hides the hand.
 */
#include "game/tutorial/objectives/PressTabObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void PressTabObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("TabsToCheck", TabsToCheck)("TabIndexToFocus", TabIndexToFocus)("HandShift", HandShift)("HandRotation",
                                                                                              HandRotation);
}

void PressTabObjective::SetActive() {
    PlayerObjective::SetActive();
    subscribed_.clear();
    for (const auto& w : TabsToCheck) {
        // Empty entries are skipped here but keep their place in TabsToCheck, so TabIndexToFocus
        // still counts them.
        if (!w) continue;
        w->onValueChanged.Add(this, &PressTabObjective::OnTabChanged);
        subscribed_.push_back(w);
    }
    const int count = static_cast<int>(TabsToCheck.size());
    // With two tabs, 0 and 1 can be focused; -1 or 2 fails the range test before the list is
    // indexed.
    if (TabIndexToFocus >= 0 && TabIndexToFocus < count && TabsToCheck[static_cast<size_t>(TabIndexToFocus)])
        if (TutorialManager* t = TutorialManager::Instance())
            t->ShowGuiHand(TabsToCheck[static_cast<size_t>(TabIndexToFocus)]->transform(), HandShift, HandRotation,
                           false);
}

void PressTabObjective::HandleDone() {
    PlayerObjective::HandleDone();
    for (const auto& w : subscribed_)
        if (w) w->onValueChanged.Remove(this, &PressTabObjective::OnTabChanged);
    subscribed_.clear();
    HideGuiHand();
}

void PressTabObjective::OnTabChanged(bool on) {
    // A tab is clicked when it turns on.
    if (!on) return;
    engine::Log::Info("Tab clicked tutorial");
    NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PressTabObjective)
