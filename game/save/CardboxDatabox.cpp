/*
 * Writes and reads one box record under matching key names; a key renamed on one side only would
 * lose that field on load.
 */
#include "game/save/CardboxDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const CardboxDatabox& r) {
    j = {{"ProductType", static_cast<int>(r.ProductType)},
         {"ProductTypeId", r.ProductTypeId},
         {"ProductsNumber", r.ProductsNumber},
         {"Position", r.Position},
         {"Rotation", r.Rotation}};
}
void from_json(const nlohmann::json& j, CardboxDatabox& r) {
    // Resets a reused record, so fields absent from the JSON get defaults and not old values.
    r = CardboxDatabox{};
    record_json::ReadEnum(j, "ProductType", r.ProductType, 2);
    record_json::Read(j, "ProductTypeId", r.ProductTypeId);
    record_json::Read(j, "ProductsNumber", r.ProductsNumber);
    record_json::Read(j, "Position", r.Position);
    record_json::Read(j, "Rotation", r.Rotation);
}

}  // namespace game
