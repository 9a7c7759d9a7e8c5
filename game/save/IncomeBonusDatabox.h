#pragma once
// The running income bonus: until when, and how many percent of each sale.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/DateTime.h"

namespace game {

struct IncomeBonusDatabox {
    static constexpr std::string_view SaveTypeName = "IncomeBonusDatabox";
    engine::DateTime BonusEndDate = engine::DateTime::Min();
    float BonusPercentage = 0.f;

    IncomeBonusDatabox() = default;
    IncomeBonusDatabox(engine::DateTime bonusEndTime, float bonusPercentage)
        : BonusEndDate(bonusEndTime), BonusPercentage(bonusPercentage) {}

    bool operator==(const IncomeBonusDatabox&) const = default;
};

void to_json(nlohmann::json& j, const IncomeBonusDatabox& r);
void from_json(const nlohmann::json& j, IncomeBonusDatabox& r);

}  // namespace game
