#pragma once
// When and for which cloud user the save was last written; written by every disk save,
// compared when the local and the cloud copy disagree.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/DateTime.h"

namespace game {

struct SaveInfoDatabox {
    static constexpr std::string_view SaveTypeName = "SaveInfoDatabox";
    engine::DateTime SaveTime = engine::DateTime::Min();
    std::string UserId;
    // Rises by one with every disk save, whatever the device clock says; 0 in files
    // written before it existed, which are then ordered by SaveTime alone.
    int64_t SaveCounter = 0;

    SaveInfoDatabox() = default;
    SaveInfoDatabox(engine::DateTime saveTime, std::string userId, int64_t counter = 0)
        : SaveTime(saveTime), UserId(std::move(userId)), SaveCounter(counter) {}

    bool operator==(const SaveInfoDatabox&) const = default;
};

void to_json(nlohmann::json& j, const SaveInfoDatabox& r);
void from_json(const nlohmann::json& j, SaveInfoDatabox& r);

}  // namespace game
