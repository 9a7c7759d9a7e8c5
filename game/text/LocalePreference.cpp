/*
 * Keeps the language choice under one preferences key; Load gives nullopt when that key is absent,
 * so "no choice" stays distinct from any stored text, and Clear returns to that state.
 */
#include "game/text/LocalePreference.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace game {

std::optional<std::string> LocalePreference::Load() {
    const auto& prefs = engine::Preferences::Instance();
    if (!prefs.HasKey(Key)) return std::nullopt;
    return prefs.GetString(Key);
}

void LocalePreference::Store(const std::string& locale) { engine::Preferences::Instance().SetString(Key, locale); }

void LocalePreference::Clear() { engine::Preferences::Instance().DeleteKey(Key); }

std::string LocalePreference::DeviceLanguage() { return engine::Platform::Language(); }

}  // namespace game
