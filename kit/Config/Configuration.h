#pragma once
// The parsed configuration: the ad networks per ad type, the content files to cache and
// the free metadata that tunes the ad policy.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/Config/ContentType.h"

namespace pivra::Config {

// One network in one ad type.
struct AdsNetworkInfo {
    std::int32_t Id = 0;
    std::int32_t TypeId = 0;
    std::string NetworkName;
    std::string TypeName;
    double Weight = 0;  // never negative and always finite
};

struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    std::int64_t ValidTo = 0;  // unix seconds; 0 = no end
    std::int32_t Limit = 0;
    std::string Url;
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;
};

struct MetadataEntry {
    MetadataEntry() = default;
    MetadataEntry(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::string Value;
};

// A new record is empty: texts and lists absent, numbers 0.
class Configuration {
public:
    std::optional<std::string> ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::optional<std::vector<AdsNetworkInfo>> AdsNetworks;
    std::optional<std::vector<ContentEntry>> Content;
    std::optional<std::vector<MetadataEntry>> Metadata;
};

}  // namespace pivra::Config
