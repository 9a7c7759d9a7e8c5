#pragma once
// The fuel order under way, as the save would keep it under "FuelOrders".
#include <string_view>

#include "game/expansion/supplies/DeliveryOrderRecord.h"

namespace game {

struct FuelDeliveryDatabox : DeliveryOrderRecord {
    static constexpr std::string_view SaveTypeName = "FuelDeliveryDatabox";
    static constexpr const char* SaveKey = "FuelOrders";
};

}  // namespace game
