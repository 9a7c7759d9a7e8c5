#pragma once
// The vocabulary of what a player can do to an object: the action kinds and the asset
// that names one for the action buttons.
#include <string>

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

class ActionData {
public:
    ActionType actionType = ActionType::PICK_UP;
    std::string actionName;  // string-table key of the button label
};

}  // namespace game
