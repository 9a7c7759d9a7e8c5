/*
 * Converts action types to and from their names through one table indexed by the enumeration's
 * number. ParseActionType reports an unknown value as nothing, while from_json turns the same
 * result into an exception.
 */
#include "game/interaction/ActionType.h"

#include <array>
#include <stdexcept>
#include <string>

namespace game {

namespace {
// The position is the number: entry 3 must be the name of value 3. A new action needs its name at
// the end and a larger array size.
constexpr std::array<std::string_view, 21> kNames = {
    "PICK_UP",
    "THROW",
    "OPEN",
    "CLOSE",
    "PUT_ON",
    "PLACE",
    "USE",
    "TRASH",
    "SET_PRICE",
    "OPEN_SHOP",
    "LEAVE",
    "ROTATE_LEFT",
    "ROTATE_RIGHT",
    "MOVE",
    "REPAIR",
    "CLEAN",
    "TALK",
    "OPEN_STORAGE",
    "PICK_UP_FROM_SHELF",
    "START_COOKING",
    "PICKUP_COOKED_PRODUCTS",
};
}  // namespace

std::string_view ToString(ActionType type) {
    // A negative value becomes a huge unsigned one, so the single upper check covers both ends.
    const auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view("UNKNOWN");
}

std::optional<ActionType> ParseActionType(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        // With 21 names the numbers 0 to 20 pass; 21 and -1 give nothing.
        if (n >= 0 && n < static_cast<long long>(kNames.size())) return static_cast<ActionType>(n);
        return std::nullopt;
    }
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        for (size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == s) return static_cast<ActionType>(i);
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& j, ActionType& type) {
    const std::optional<ActionType> parsed = ParseActionType(j);
    if (!parsed) throw std::invalid_argument("unknown action " + j.dump());
    type = *parsed;
}

}  // namespace game
