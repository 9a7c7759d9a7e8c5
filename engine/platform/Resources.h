#pragma once
// Game content loaded by name from the content folder: "_Prefabs/Box" is the template
// content/_Prefabs/Box.json, "save" the text resource content/save (or save.json/.txt).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    // The content folder: STOREGAME_CONTENT (environment) if set, else the one built in.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    // The file for a resource name, trying the name as given and with .json, .txt, .csv.
    static std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view extension = {});
    static std::optional<std::string> LoadText(std::string_view name);
    // Parsed once and cached; nullptr when absent or unreadable (logged).
    static const nlohmann::json* LoadJson(std::string_view name);
    static void ClearCache();
};

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace engine
