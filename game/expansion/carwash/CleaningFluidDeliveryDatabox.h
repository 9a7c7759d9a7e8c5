#pragma once
// The cleaning-fluid order under way, as the save would keep it.
#include <string_view>

#include "game/expansion/supplies/DeliveryOrderRecord.h"

namespace game {

struct CleaningFluidDeliveryDatabox : DeliveryOrderRecord {
    static constexpr std::string_view SaveTypeName = "CleaningFluidDeliveryDatabox";
};

}  // namespace game
