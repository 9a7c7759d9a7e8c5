/*
 * Turns a content type into a fixed English name, with "Unknown" for any value outside the three
 * known kinds.
 */
#include "kit/Config/ContentType.h"

namespace pivra::Config {

const char* ContentTypeName(ContentType type) {
    switch (type) {
        case ContentType::Image: return "Image";
        case ContentType::Gif: return "Gif";
        case ContentType::Video: return "Video";
        case ContentType::Unknown: break;
    }
    return "Unknown";
}

}  // namespace pivra::Config
