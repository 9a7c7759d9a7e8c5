#pragma once
// The player's one vocabulary of actions. The numbers are stored in content and compared,
// so they never change; new actions go at the end.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

enum class ActionType {
    PICK_UP = 0,
    THROW = 1,
    OPEN = 2,
    CLOSE = 3,
    PUT_ON = 4,
    PLACE = 5,
    USE = 6,
    TRASH = 7,
    SET_PRICE = 8,
    OPEN_SHOP = 9,
    LEAVE = 10,
    ROTATE_LEFT = 11,
    ROTATE_RIGHT = 12,
    MOVE = 13,
    REPAIR = 14,
    CLEAN = 15,
    TALK = 16,
    OPEN_STORAGE = 17,
    PICK_UP_FROM_SHELF = 18,
    START_COOKING = 19,
    PICKUP_COOKED_PRODUCTS = 20,
};

// The enumeration's own name, as logs and content write it.
std::string_view ToString(ActionType type);
// A name or a number of content; nothing for an unknown one.
std::optional<ActionType> ParseActionType(const nlohmann::json& value);
// Content fields of this type take a name or a number; anything else is refused.
void from_json(const nlohmann::json& j, ActionType& type);

}  // namespace game
