#pragma once
#include <cstdint>

namespace pivra::Config {

enum class ContentType : std::int32_t { Unknown = 0, Image = 1, Gif = 2, Video = 3 };

// "Unknown", "Image", "Gif", "Video".
const char* ContentTypeName(ContentType type);

}  // namespace pivra::Config
