#pragma once
// From the all-text document to the typed configuration. Numbers are read in one format
// on every device (NumberText). The record is handed out before any parsing, so after a
// failure it holds what was parsed up to it.
#include <memory>

#include "kit/Config/Configuration.h"
#include "kit/Config/ConfigurationJson.h"

namespace pivra::Config {

class ConfigurationParser {
public:
    static bool Parse(const ConfigurationJson& json, std::shared_ptr<Configuration>& configuration);
    // "image", "gif", "video" in exact lower case; anything else, or nothing, Unknown.
    static ContentType ParseContentType(const Text& type);
};

}  // namespace pivra::Config
