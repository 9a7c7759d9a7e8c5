/*
 * Converts the income bonus record to and from JSON; reading starts from a default record, so a
 * missing end date becomes DateTime::Min().
 */
#include "game/save/IncomeBonusDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const IncomeBonusDatabox& r) {
    j = {{"BonusEndDate", r.BonusEndDate}, {"BonusPercentage", r.BonusPercentage}};
}
void from_json(const nlohmann::json& j, IncomeBonusDatabox& r) {
    r = IncomeBonusDatabox{};
    record_json::Read(j, "BonusEndDate", r.BonusEndDate);
    record_json::Read(j, "BonusPercentage", r.BonusPercentage);
}

}  // namespace game
