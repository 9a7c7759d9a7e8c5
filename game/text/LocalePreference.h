#pragma once
// Where the player's choice of language is kept between runs, under "selected-locale".
// Until the platform's preferences are available the choice lasts for the run only;
// this is the one place to connect them.
#include <optional>
#include <string>

namespace game {

class LocalePreference {
public:
    static constexpr const char* Key = "selected-locale";

    static std::optional<std::string> Load();
    static void Store(const std::string& locale);
    // Forgets the stored choice (tests).
    static void Clear();
};

}  // namespace game
