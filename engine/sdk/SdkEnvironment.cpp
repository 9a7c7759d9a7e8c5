/*
 * Holds one process-wide folder path, which stays empty until it is set, and shortens secrets for
 * the logs.
 */
#include "engine/sdk/SdkEnvironment.h"

namespace engine::sdk {
namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

void SdkEnvironment::SetDataFolder(std::filesystem::path folder) { Folder() = std::move(folder); }
const std::filesystem::path& SdkEnvironment::DataFolder() { return Folder(); }

std::string SdkEnvironment::MaskSecret(std::string_view secret) {
    if (secret.empty()) return {};
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    // "abcd12345" comes out as "****2345"; the four stars are fixed, so the length does not show.
    return "****" + std::string(secret.substr(secret.size() - 4));
}

}  // namespace engine::sdk
