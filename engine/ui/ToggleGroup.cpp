/*
 * Holds the list of enabled toggles and keeps their states exclusive. Toggles add and remove
 * themselves, ask AllowsTurningOff before going off and call NotifyToggleOn after coming on; the
 * group answers by calling SetRaw, which doesn't lead back here. EnsureValidState settles the
 * states once at Start.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Configure(Fields& f) { f("allowSwitchOff", allowSwitchOff); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Iterates a copy, because a listener raised by SetRaw may enable or disable toggles and so
    // change toggles_ during the loop.
    const auto list = toggles_;
    for (Toggle* t : list) t->SetRaw(false, notify);
}

void ToggleGroup::EnsureValidState() {
    if (toggles_.empty()) return;
    if (!allowSwitchOff && !AnyTogglesOn()) {
        toggles_.front()->SetRaw(true, true);
        return;
    }
    // Two on at once (both set so in content): the first keeps it.
    Toggle* first = GetFirstActiveToggle();
    // With A off, B on and C on, B is first and C is turned off.
    if (first) NotifyToggleOn(first, true);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    const auto list = toggles_;
    for (Toggle* t : list)
        if (t != on) t->SetRaw(false, notify);
}

bool ToggleGroup::AllowsTurningOff(const Toggle* t) const {
    if (allowSwitchOff) return true;
    // With only A on, A may not go off; with A and B on, either may.
    return std::any_of(toggles_.begin(), toggles_.end(), [t](const Toggle* o) { return o != t && o->isOn(); });
}

ENGINE_REGISTER_COMPONENT(ToggleGroup)

}  // namespace engine::ui
