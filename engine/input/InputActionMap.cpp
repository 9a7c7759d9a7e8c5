/*
 * Owns the actions of one group, looks them up and passes Enable and Disable on to each in the
 * order they were added.
 */
#include "engine/input/InputActionMap.h"

#include <strings.h>

namespace engine::input {

// Returns copies grouped by action, so changing them does not affect the actions.
std::vector<InputBinding> InputActionMap::bindings() const {
    std::vector<InputBinding> out;
    for (const auto& a : actions_) out.insert(out.end(), a->bindings().begin(), a->bindings().end());
    return out;
}

// Does not check for duplicates; FromJson does that first. The returned pointer survives later
// additions because each action has its own heap allocation.
InputAction* InputActionMap::AddAction(std::string name, std::string id, InputActionType type,
                                       std::string expectedControlType) {
    auto a = std::make_unique<InputAction>(std::move(name), std::move(id), type, std::move(expectedControlType));
    a->map_ = this;
    actions_.push_back(std::move(a));
    return actions_.back().get();
}

// An empty id never matches as an id, so actions without one are found by name only.
InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    const std::string key(nameOrId);
    for (const auto& a : actions_)
        if (strcasecmp(a->name().c_str(), key.c_str()) == 0 || (!a->id().empty() && a->id() == key)) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    // Without this, an empty map would count as enabled.
    if (actions_.empty()) return false;
    for (const auto& a : actions_)
        if (!a->enabled()) return false;
    return true;
}

}  // namespace engine::input
