#pragma once
// How a customer pays, and what the checkout says of the change the player counted out.
#include <nlohmann/json.hpp>

namespace game {

enum class CheckoutType { Cash = 0, Card = 1 };
NLOHMANN_JSON_SERIALIZE_ENUM(CheckoutType, {{CheckoutType::Cash, "Cash"}, {CheckoutType::Card, "Card"}})

enum class GiveChangeResult { OK = 0, NOT_ENOUGH = 1, TOO_MUCH = 2 };

}  // namespace game
