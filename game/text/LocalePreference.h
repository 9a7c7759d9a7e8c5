#pragma once
// The player's choice of language, kept in the preferences under "selected-locale" so it
// survives restarts; without a choice the device's language is taken when the table has
// it.
#include <optional>
#include <string>

namespace game {

class LocalePreference {
public:
    static constexpr const char* Key = "selected-locale";

    static std::optional<std::string> Load();
    static void Store(const std::string& locale);
    // Forgets the stored choice.
    static void Clear();
    // The device's language code, e.g. "fr".
    static std::string DeviceLanguage();
};

}  // namespace game
