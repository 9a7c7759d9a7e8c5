#include "engine/net/ImageDecoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace engine::net {

std::optional<Image> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    return Decode(bytes, 0, error);
}

std::optional<Image> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, int maxDimension, std::string* error) {
    const auto fail = [error](const char* why) -> std::optional<Image> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no data");
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail("data too large");
    int w = 0, h = 0, channels = 0;
    if (maxDimension > 0) {
        if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
            return fail(stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
        if (w > maxDimension || h > maxDimension) return fail("picture too large");
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4), &stbi_image_free);
    if (!data) return fail(stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size());
    return image;
}

}  // namespace engine::net
