/*
 * Stores the screen size, limiting width and height separately.
 */
#include "engine/input/Screen.h"

namespace engine::input {

void Screen::SetSize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
}

}  // namespace engine::input
