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
};

}  // namespace engine::net
