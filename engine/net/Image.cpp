#include "engine/net/Image.h"

#include <algorithm>

namespace engine::net {

void Image::FlipVertically() {
    const auto row = static_cast<std::ptrdiff_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * row, pixels.begin() + (top + 1) * row, pixels.begin() + bottom * row);
}

}  // namespace engine::net
