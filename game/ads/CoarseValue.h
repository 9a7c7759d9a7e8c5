#pragma once

namespace game {

// The attribution service's coarse bands of a conversion value.
enum class CoarseValue { LOW = 0, MEDIUM = 1, HIGH = 2 };

}  // namespace game
