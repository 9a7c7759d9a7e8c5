#pragma once
// Decodes downloaded or cached picture bytes (PNG, JPEG, BMP, GIF's first frame, TGA...)
// with stb_image.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/Image.h"

namespace engine::net {

class ImageDecoder {
public:
    // nullopt when the bytes are not a picture stb_image reads; `error` then says why.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The same, refusing a picture wider or taller than maxDimension pixels before any
    // pixel is decoded: a small download may declare a huge picture.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, int maxDimension,
                                       std::string* error = nullptr);
};

}  // namespace engine::net
