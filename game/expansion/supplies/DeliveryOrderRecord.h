#pragma once
// The save form of a fuel or cleaning-fluid order under way: which delivery, the time
// left and whether its truck is on the road. Declared for the two supplies; nothing of
// either is written in this game, and a running order is lost when the game closes.
#include <nlohmann/json_fwd.hpp>

namespace game {

struct DeliveryOrderRecord {
    int IncomingDeliveryOrderId = -1;
    float RemainTime = 0;
    bool TankerOnRoad = false;

    bool operator==(const DeliveryOrderRecord&) const = default;
};

// A read keeps the defaults for what is missing or of the wrong kind, and no negative
// or endless time.
void to_json(nlohmann::json& j, const DeliveryOrderRecord& r);
void from_json(const nlohmann::json& j, DeliveryOrderRecord& r);

}  // namespace game
