#pragma once
// One cached content item.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/Config/ContentType.h"

namespace pivra::Content {

struct ContentAsset {
    std::string Id;  // the entry's name; the cache key
    Config::ContentType Type = Config::ContentType::Unknown;
    std::string FilePath;
    std::optional<std::vector<std::uint8_t>> Bytes;  // absent for a video, which is never downloaded
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    std::int32_t ShowLimit = 0;
    std::int64_t ValidTo = 0;

    bool operator==(const ContentAsset&) const = default;
};

}  // namespace pivra::Content
