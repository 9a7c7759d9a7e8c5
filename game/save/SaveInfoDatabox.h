#pragma once
// When and for which cloud user the save was last written; written by every disk save,
// compared when the local and the cloud copy disagree.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/DateTime.h"

namespace game {

struct SaveInfoDatabox {
    static constexpr std::string_view SaveTypeName = "SaveInfoDatabox";
    engine::DateTime SaveTime = engine::DateTime::Min();
    std::string UserId;

    SaveInfoDatabox() = default;
    SaveInfoDatabox(engine::DateTime saveTime, std::string userId) : SaveTime(saveTime), UserId(std::move(userId)) {}

    bool operator==(const SaveInfoDatabox&) const = default;
};

void to_json(nlohmann::json& j, const SaveInfoDatabox& r);
void from_json(const nlohmann::json& j, SaveInfoDatabox& r);

}  // namespace game
