#pragma once
// One action as the game shows it: its type and the string-table key of its label. The
// label is always looked up through the string table, never shown raw.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/interaction/ActionType.h"

namespace game {

class ActionData {
public:
    ActionData() = default;
    ActionData(ActionType type, std::string name) : actionType(type), actionName(std::move(name)) {}

    // Reads {"actionType": name or number, "actionName": key}; a missing field keeps its
    // default, a wrong one keeps it too and is reported in problems.
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    ActionType GetActionType() const { return actionType; }
    const std::string& ActionName() const { return actionName; }

    ActionType actionType = ActionType::PICK_UP;
    std::string actionName = "Pick up";
};

}  // namespace game
