#pragma once
// Where the local stand-ins of the outside SDKs write what they are sent. The app points
// this at the platform's persistent data folder; until then nothing is written.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::sdk {

class SdkEnvironment {
public:
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    // Keys and ids that identify the maker's accounts are never written in the clear:
    // the logs keep only their last four characters.
    static std::string MaskSecret(std::string_view secret);
};

}  // namespace engine::sdk
