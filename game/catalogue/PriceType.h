#pragma once
// The currency of a price or a reward.

namespace game {

enum class PriceType { Money = 0, Premium = 1 };

}  // namespace game
