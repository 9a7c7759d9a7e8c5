#pragma once

namespace game {

// What a rewarded video pays for.
enum class RewardedType {
    SPEED_UP_DEILIVERY = 0,
    ADDITIONAL_DOLLARS_10 = 1,
    ADDITIONAL_PREMIUM_10 = 2,
    SPEED_UP_FUEL_DELIVERY = 3,
    SPEED_UP_CLEANING_FLUID_DELIVERY = 4,
    SPEED_UP_JOB = 5,
};

// The enumerator's name, as logs and analytics events spell it.
constexpr const char* ToString(RewardedType type) {
    switch (type) {
        case RewardedType::SPEED_UP_DEILIVERY: return "SPEED_UP_DEILIVERY";
        case RewardedType::ADDITIONAL_DOLLARS_10: return "ADDITIONAL_DOLLARS_10";
        case RewardedType::ADDITIONAL_PREMIUM_10: return "ADDITIONAL_PREMIUM_10";
        case RewardedType::SPEED_UP_FUEL_DELIVERY: return "SPEED_UP_FUEL_DELIVERY";
        case RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY: return "SPEED_UP_CLEANING_FLUID_DELIVERY";
        case RewardedType::SPEED_UP_JOB: return "SPEED_UP_JOB";
    }
    return "UNKNOWN";
}

}  // namespace game
