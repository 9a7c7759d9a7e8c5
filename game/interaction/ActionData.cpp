/*
 * Fills an action's type and label key from JSON fields, with ParseActionType deciding which types
 * are accepted.
 */
#include "game/interaction/ActionData.h"

#include <nlohmann/json.hpp>

#include "game/catalogue/AssetReader.h"

namespace game {

void ActionData::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader r(fields, "ActionData", problems);
    r.Enum("actionType", actionType, ParseActionType)("actionName", actionName);
}

}  // namespace game
