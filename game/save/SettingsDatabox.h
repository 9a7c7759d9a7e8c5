/*
 * Holds the settings as plain values that start at their defaults and compare field by field, with
 * the JSON conversions declared beside them.
 */
#pragma once
// The player's settings, changed by the settings screen.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct SettingsDatabox {
    static constexpr std::string_view SaveTypeName = "SettingsDatabox";
    // Stored as "off" flags, so the default false means music on.
    bool MusicOff = false;
    bool SfxOff = false;
    bool DoubleJoystick = false;
    bool LowerResolution = false;
    float RotationSensitivity = 1.f;

    bool operator==(const SettingsDatabox&) const = default;
};

void to_json(nlohmann::json& j, const SettingsDatabox& r);
void from_json(const nlohmann::json& j, SettingsDatabox& r);

}  // namespace game
