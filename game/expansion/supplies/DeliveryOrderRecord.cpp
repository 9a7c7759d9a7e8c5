/*
 * Writes and reads the order record as JSON, forcing each value read into its valid range.
 */
#include "game/expansion/supplies/DeliveryOrderRecord.h"

#include <cmath>

#include "game/save/RecordJson.h"

namespace game {

namespace {
// Longer than any delivery time of the content.
constexpr float kMaxRemainTime = 24 * 3600.f;
}  // namespace

void to_json(nlohmann::json& j, const DeliveryOrderRecord& r) {
    j = {{"IncomingDeliveryOrderId", r.IncomingDeliveryOrderId},
         {"RemainTime", r.RemainTime},
         {"TankerOnRoad", r.TankerOnRoad}};
}

void from_json(const nlohmann::json& j, DeliveryOrderRecord& r) {
    // A reused record must not keep old values for keys the JSON lacks.
    r = DeliveryOrderRecord{};
    record_json::Read(j, "IncomingDeliveryOrderId", r.IncomingDeliveryOrderId);
    record_json::Read(j, "RemainTime", r.RemainTime);
    record_json::Read(j, "TankerOnRoad", r.TankerOnRoad);
    // Comparisons with NaN are false, so it would slip past both limits without isfinite. -5
    // becomes 0, and 100000 is cut to 86400.
    if (!std::isfinite(r.RemainTime) || r.RemainTime < 0) r.RemainTime = 0;
    if (r.RemainTime > kMaxRemainTime) r.RemainTime = kMaxRemainTime;
    if (r.IncomingDeliveryOrderId < -1) r.IncomingDeliveryOrderId = -1;
}

}  // namespace game
