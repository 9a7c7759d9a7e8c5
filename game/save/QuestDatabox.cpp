/*
 * Converts quest progress to and from JSON, resetting the record before reading so that a missing
 * or wrongly typed field takes its default, not the previous value.
 */
#include "game/save/QuestDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const QuestDatabox& r) {
    j = {{"ActiveQuestId", r.ActiveQuestId},
         {"QuestProgress", r.QuestProgress},
         {"LastCompletedQuestId", r.LastCompletedQuestId}};
}
void from_json(const nlohmann::json& j, QuestDatabox& r) {
    r = QuestDatabox{};
    record_json::Read(j, "ActiveQuestId", r.ActiveQuestId);
    record_json::Read(j, "QuestProgress", r.QuestProgress);
    record_json::Read(j, "LastCompletedQuestId", r.LastCompletedQuestId);
}

}  // namespace game
