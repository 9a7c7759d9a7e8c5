#pragma once
// When and for which cloud user the save was last written.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace game {

struct SaveInfoDatabox {
    static constexpr std::string_view SaveTypeName = "SaveInfoDatabox";
    engine::DateTime SaveTime = engine::DateTime::Min();
    std::string UserId;

    SaveInfoDatabox() = default;
    SaveInfoDatabox(engine::DateTime saveTime, std::string userId) : SaveTime(saveTime), UserId(std::move(userId)) {}
};

inline void to_json(nlohmann::json& j, const SaveInfoDatabox& v) {
    j = nlohmann::json{{"SaveTime", v.SaveTime}, {"UserId", v.UserId}};
}
inline void from_json(const nlohmann::json& j, SaveInfoDatabox& v) {
    v = SaveInfoDatabox{};
    if (auto it = j.find("SaveTime"); it != j.end()) v.SaveTime = it->get<engine::DateTime>();
    v.UserId = j.value("UserId", std::string());
}

}  // namespace game
