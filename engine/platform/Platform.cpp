/*
 * Holds the process-wide settings a game asks its platform for: data folder, network reachability,
 * locale, editor flag and quality level. They live in one State, built on first use from defaults
 * and environment variables, which setters then overwrite and Reset builds anew. The data folder
 * is created when first asked for, not when set. Quality changes go through SetQualityLevel, which
 * tells listeners through an event kept apart from the State. Nothing here locks.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

struct LocaleParts {
    std::string language = "en";
    std::string country;
};

// "pt-br.UTF-8" gives language "pt" and country "BR". "C.UTF-8" is cut to "C" first and so falls
// back to "en" with no country.
LocaleParts ParseLocale(std::string_view text) {
    // language[_COUNTRY][.codeset][@modifier]
    if (const auto cut = text.find_first_of(".@"); cut != std::string_view::npos) text = text.substr(0, cut);
    LocaleParts parts;
    if (text.empty() || text == "C" || text == "POSIX") return parts;
    const auto sep = text.find_first_of("_-");
    std::string language(text.substr(0, sep));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!language.empty()) parts.language = language;
    if (sep != std::string_view::npos) {
        std::string country(text.substr(sep + 1));
        std::transform(country.begin(), country.end(), country.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        parts.country = country;
    }
    return parts;
}

struct State {
    std::filesystem::path dataFolder;
    bool dataFolderReady = false;
    NetworkReachability reachability = NetworkReachability::NotReachable;
    LocaleParts locale;
    bool editor = false;
    std::vector<std::string> qualityNames{"Low", "Medium", "High"};
    int qualityLevel = 1;

    // Runs while S() is still building its static, so nothing called from here may call S():
    // entering it again during initialization is undefined.
    State() {
        dataFolder = Platform::DefaultDataFolder();
        if (auto r = Platform::ParseReachability(Env("STOREGAME_NETWORK"))) reachability = *r;
        // The first variable that is not empty decides, even if it says little: LC_ALL=C with
        // LANG=de_DE gives "en".
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const std::string v = Env(var);
            if (!v.empty()) {
                locale = ParseLocale(v);
                break;
            }
        }
    }
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::filesystem::path Platform::DefaultDataFolder() {
    // A relative value is passed over, since it would point elsewhere with each working directory.
    if (const std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "storegame";
    if (const std::string home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "storegame";
    return std::filesystem::current_path() / "storegame-data";
}

const std::filesystem::path& Platform::DataFolder() {
    auto& s = S();
    // The flag is raised on success alone, so a failure is logged and creation is tried again at
    // the next call. The path is returned either way.
    if (!s.dataFolderReady) {
        std::error_code ec;
        if (EnsureFolder(s.dataFolder, &ec)) s.dataFolderReady = true;
        else Log::Error("cannot create the data folder {}: {}", s.dataFolder.string(), ec.message());
    }
    return s.dataFolder;
}

void Platform::SetDataFolder(std::filesystem::path folder) {
    auto& s = S();
    // Made absolute now, so a later change of working directory does not move the folder.
    s.dataFolder = folder.empty() ? DefaultDataFolder() : std::filesystem::absolute(folder);
    // The new folder has yet to be created, whatever was true of the old one.
    s.dataFolderReady = false;
}

NetworkReachability Platform::InternetReachability() { return S().reachability; }
void Platform::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

std::optional<NetworkReachability> Platform::ParseReachability(std::string_view text) {
    if (text == "none" || text == "NotReachable") return NetworkReachability::NotReachable;
    if (text == "carrier" || text == "ViaCarrier") return NetworkReachability::ViaCarrier;
    if (text == "lan" || text == "ViaLocalArea") return NetworkReachability::ViaLocalArea;
    return std::nullopt;
}

std::string Platform::Locale() {
    const auto& l = S().locale;
    return l.country.empty() ? l.language : l.language + "_" + l.country;
}
std::string Platform::Language() { return S().locale.language; }
std::string Platform::Country() { return S().locale.country; }
// Replaces both parts: "fr" also clears a country set earlier.
void Platform::SetLocale(std::string locale) { S().locale = ParseLocale(locale); }
void Platform::SetCountry(std::string country) {
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    S().locale.country = std::move(country);
}

bool Platform::IsEditor() { return S().editor; }
void Platform::SetEditor(bool editor) { S().editor = editor; }

int Platform::QualityLevel() { return S().qualityLevel; }

void Platform::SetQualityLevel(int level) {
    auto& s = S();
    // With no names last is 0, not -1, which keeps the clamp's bounds in order. With three names,
    // level 7 becomes 2.
    const int last = std::max(0, static_cast<int>(s.qualityNames.size()) - 1);
    level = std::clamp(level, 0, last);
    if (level == s.qualityLevel) return;
    // Stored before the event is raised, so a listener that asks for QualityLevel gets the new
    // one.
    s.qualityLevel = level;
    QualityLevelChanged().Raise(level);
}

const std::vector<std::string>& Platform::QualityNames() { return S().qualityNames; }

void Platform::SetQualityNames(std::vector<std::string> names) {
    auto& s = S();
    s.qualityNames = std::move(names);
    const int last = std::max(0, static_cast<int>(s.qualityNames.size()) - 1);
    // The names are already replaced, so the clamp uses the new list: going from three names to
    // two at level 2 moves to level 1 and raises the event. A level that still fits keeps its
    // index, though its name may differ.
    if (s.qualityLevel > last) SetQualityLevel(last);
}

Event<int>& Platform::QualityLevelChanged() {
    static Event<int> changed;
    return changed;
}

void Platform::SendApplicationFocus(bool hasFocus) {
    if (Scene* scene = Scene::Current()) scene->SendApplicationFocus(hasFocus);
}

// Reads the environment again. Quality listeners stay subscribed but are not told if the level
// changes here.
void Platform::Reset() { S() = State(); }

}  // namespace engine
