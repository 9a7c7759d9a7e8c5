/*
 * Turns the player's settings into JSON and back. Both directions spell the same five keys, so a
 * key renamed in only one of them would no longer carry its setting across.
 */
#include "game/save/SettingsDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const SettingsDatabox& r) {
    j = {{"MusicOff", r.MusicOff},
         {"SfxOff", r.SfxOff},
         {"DoubleJoystick", r.DoubleJoystick},
         {"LowerResolution", r.LowerResolution},
         {"RotationSensitivity", r.RotationSensitivity}};
}
void from_json(const nlohmann::json& j, SettingsDatabox& r) {
    // Starting from the defaults keeps the record's earlier values from surviving a read.
    r = SettingsDatabox{};
    record_json::Read(j, "MusicOff", r.MusicOff);
    record_json::Read(j, "SfxOff", r.SfxOff);
    record_json::Read(j, "DoubleJoystick", r.DoubleJoystick);
    record_json::Read(j, "LowerResolution", r.LowerResolution);
    record_json::Read(j, "RotationSensitivity", r.RotationSensitivity);
}

}  // namespace game
