#pragma once
// Where a finger must come down to start a drag of an on-screen drag area.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace game {

enum class OnScreenAllowedArea { WholeScreen = 0, LeftSide = 1, RightSide = 2 };

NLOHMANN_JSON_SERIALIZE_ENUM(OnScreenAllowedArea, {{OnScreenAllowedArea::WholeScreen, "WholeScreen"},
                                                   {OnScreenAllowedArea::LeftSide, "LeftSide"},
                                                   {OnScreenAllowedArea::RightSide, "RightSide"}})

class OnScreenAllowedAreaUtility {
public:
    // A point on the middle line belongs to neither side.
    static bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, const engine::Vec2& point);
};

}  // namespace game
