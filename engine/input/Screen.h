#pragma once
// The size of the screen (the window's drawable area) in pixels. Screen points have
// their origin at the bottom-left corner and +y up, as the interface and the on-screen
// controls expect; the window's events are converted once, where they come in.
#include "engine/core/Math.h"

namespace engine::input {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Sizes below 0 are taken as 0: a minimised window reports nothing sensible.
    static void SetSize(int width, int height);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine::input
