/*
 * Carries the save's stamp to JSON and back; both functions spell the same keys, so a rename must
 * be made in both.
 */
#include "game/save/SaveInfoDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const SaveInfoDatabox& r) {
    j = {{"SaveTime", r.SaveTime}, {"UserId", r.UserId}, {"SaveCounter", r.SaveCounter}};
}
void from_json(const nlohmann::json& j, SaveInfoDatabox& r) {
    r = SaveInfoDatabox{};
    record_json::Read(j, "SaveTime", r.SaveTime);
    record_json::Read(j, "UserId", r.UserId);
    record_json::Read(j, "SaveCounter", r.SaveCounter);
    // A negative counter is read as 0, the value of a file without one.
    if (r.SaveCounter < 0) r.SaveCounter = 0;
}

}  // namespace game
