#pragma once
// A finger on the screen (the left mouse button is finger 0).
#include "engine/core/Math.h"

namespace engine::input {

struct Finger {
    int index = 0;
    Vec2 screenPosition{0};       // pixels, origin bottom-left
    Vec2 startScreenPosition{0};  // where it came down
    Vec2 delta{0};                // movement of its last event
    bool isActive = false;
    long downFrame = 0;
};

}  // namespace engine::input
