#pragma once
// The size of the screen (the window's drawable area) in pixels, the one source that
// camera math, layouts and touch controls read. Screen points have their origin at the
// bottom-left corner and +y up; the window's events are converted once, where they come
// in. Headless runs keep a phone-like landscape default.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // A minimised window reports nothing sensible: sizes of 0 or less keep the last size.
    static void SetSize(int width, int height) {
        if (width > 0) width_ = width;
        if (height > 0) height_ = height;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
