#pragma once
// What the device tells the game about itself: where persistent files go, whether the
// network can be reached, the locale, the quality level, and focus changes. On the
// desktop most of these are settings the runner (or a test) gives; each has a setter.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class Platform {
public:
    // ---- persistent data folder
    // Saves, preferences and logs live here. Set by the runner's --data-dir; otherwise
    // $XDG_DATA_HOME/storegame or ~/.local/share/storegame. Created when first asked for.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DefaultDataFolder();

    // ---- network
    // A setting, never probed: NotReachable unless the runner or a test says otherwise
    // (STOREGAME_NETWORK=none|carrier|lan in the environment gives the start value).
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static bool IsNetworkReachable() { return InternetReachability() != NetworkReachability::NotReachable; }
    static std::optional<NetworkReachability> ParseReachability(std::string_view text);

    // ---- locale
    // From LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" gives "de_DE", "de" and "DE"); a
    // plain C or POSIX locale counts as English with no known country.
    static std::string Locale();
    static std::string Language();
    static std::string Country();
    static void SetLocale(std::string locale);    // e.g. "fr_CA"; sets language and country
    static void SetCountry(std::string country);  // country alone, e.g. "DE"

    // ---- development editor
    // The desktop runner is never the development editor; tests may pretend it is.
    static bool IsEditor();
    static void SetEditor(bool editor);

    // ---- quality levels
    // Names are project content, the current level an index into them.
    static int QualityLevel();
    static void SetQualityLevel(int level);  // clamped to the known levels
    static const std::vector<std::string>& QualityNames();
    static void SetQualityNames(std::vector<std::string> names);
    // Raised with the new level when it changes, so renderers can apply its settings.
    static Event<int>& QualityLevelChanged();

    // ---- focus
    // Focus loss and gain reach every active component of the current scene.
    static void SendApplicationFocus(bool hasFocus);

    // Back to the start-up state read from the environment (tests).
    static void Reset();
};

}  // namespace engine
