/*
 * Tests a screen point against the whole screen or one half of it, reading the width on each call
 * so that a changed screen size counts at once.
 */
#include "game/player/OnScreenAllowedArea.h"

#include "engine/core/Screen.h"

namespace game {

bool OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(OnScreenAllowedArea area, const engine::Vec2& point) {
    const float middle = 0.5f * static_cast<float>(engine::Screen::width());
    switch (area) {
        case OnScreenAllowedArea::WholeScreen: return true;
        case OnScreenAllowedArea::LeftSide: return point.x < middle;
        case OnScreenAllowedArea::RightSide: return point.x > middle;
    }
    return false;
}

}  // namespace game
