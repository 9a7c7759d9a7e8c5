/*
 * Keeps one document in one preferences entry: saving replaces the earlier text, and both methods
 * must use the same key.
 */
#include "kit/Config/ConfigurationBackup.h"

#include "engine/platform/Preferences.h"
#include "kit/PivraSettings.h"

namespace pivra::Config {

void ConfigurationBackup::SubmitConfig(std::string_view json) {
    engine::Preferences::Instance().SetString(PivraSettings::ConfigPrefsKey, json);
}

std::string ConfigurationBackup::GetLastSavedConfig() {
    return engine::Preferences::Instance().GetString(PivraSettings::ConfigPrefsKey);
}

}  // namespace pivra::Config
