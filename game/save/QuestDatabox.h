#pragma once
// Quest progress; the quests manager changes the record it gets from the save in place.
#include <string>

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct QuestDatabox {
    static constexpr std::string_view SaveTypeName = "QuestDatabox";
    std::string ActiveQuestId;
    float QuestProgress = 0.f;
    std::string LastCompletedQuestId;

    QuestDatabox() = default;
    // Progress arrives as a whole number and is kept as a float.
    QuestDatabox(std::string activeQuestId, int questProgress, std::string lastCompletedQuestId)
        : ActiveQuestId(std::move(activeQuestId)),
          QuestProgress(static_cast<float>(questProgress)),
          LastCompletedQuestId(std::move(lastCompletedQuestId)) {}

    bool operator==(const QuestDatabox&) const = default;
};

void to_json(nlohmann::json& j, const QuestDatabox& r);
void from_json(const nlohmann::json& j, QuestDatabox& r);

}  // namespace game
