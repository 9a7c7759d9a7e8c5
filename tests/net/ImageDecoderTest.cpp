/*
 * Encodes small pictures as PNG in memory, decodes them again and compares the RGBA bytes. Input
 * that is no picture, or one larger than the given bound, must give an empty result together with
 * an error text.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <string>

#include "engine/net/ImageDecoder.h"

using namespace engine::net;

namespace {

// Takes tightly packed RGBA: rgba must hold w * h * 4 bytes, because stb gets a bare pointer and
// reads h rows of w * 4 bytes from it. The callback appends, so it does not matter in how many
// pieces the file arrives.
std::vector<std::uint8_t> EncodePng(int w, int h, const std::vector<std::uint8_t>& rgba) {
    std::string png;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return {png.begin(), png.end()};
}

TEST(ImageDecoder, DecodesToRgbaRowsFromTheTopAndFlips) {
    // 1 x 3: red, green, blue from top to bottom.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    std::string error;
    auto image = ImageDecoder::Decode(EncodePng(1, 3, rgba), &error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width, 1);
    EXPECT_EQ(image->height, 3);
    EXPECT_EQ(image->pixels, rgba);
    image->FlipVertically();
    // The outer rows change places, and with an odd height the middle one stays.
    const std::vector<std::uint8_t> flipped = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255};
    EXPECT_EQ(image->pixels, flipped);
}

TEST(ImageDecoder, RefusesWhatIsNotAPicture) {
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0},  // a PNG signature and nothing after
    };
    for (const auto& bytes : bad) {
        std::string error;
        EXPECT_FALSE(ImageDecoder::Decode(bytes, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(ImageDecoder, ABoundOnTheSizeRefusesLargerPicturesBeforeDecoding) {
    const std::vector<std::uint8_t> rgba(4 * 3 * 4, 200);
    const auto png = EncodePng(4, 3, rgba);
    // The picture is 4 wide and 3 high. A bound of 0 means none, and 4 still admits the longer
    // side; the 3 used below is refused for the width alone, as the height would fit.
    for (const int bound : {0, 4, 100}) EXPECT_TRUE(ImageDecoder::Decode(png, bound).has_value()) << bound;
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(png, 3, &error).has_value());
    EXPECT_EQ(error, "picture too large");
    EXPECT_FALSE(ImageDecoder::Decode(std::vector<std::uint8_t>{'n', 'o'}, 8, &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
