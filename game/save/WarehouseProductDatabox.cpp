/*
 * Writes one product's count as a JSON object and reads it back by the same two keys.
 */
#include "game/save/WarehouseProductDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const WarehouseProductDatabox& r) {
    j = {{"ProductId", r.ProductId}, {"ProductCount", r.ProductCount}};
}
void from_json(const nlohmann::json& j, WarehouseProductDatabox& r) {
    // Clears whatever the record held before the read.
    r = WarehouseProductDatabox{};
    record_json::Read(j, "ProductId", r.ProductId);
    record_json::Read(j, "ProductCount", r.ProductCount);
}

}  // namespace game
