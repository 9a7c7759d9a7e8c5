#pragma once
// A decoded picture ready to become a texture: 8-bit RGBA, rows from the top.
#include <cstdint>
#include <vector>

namespace engine::net {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    // OpenGL reads rows from the bottom; the renderer flips once at upload.
    void FlipVertically();
};

}  // namespace engine::net
