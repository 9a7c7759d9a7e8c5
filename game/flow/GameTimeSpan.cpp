/*
 * Converts a duration into a day count plus seconds within the day, formats the span as localized
 * text and maps it to and from JSON.
 */
#include "game/flow/GameTimeSpan.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/save/RecordJson.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizedString.h"

namespace game {

GameTimeSpan::GameTimeSpan(Duration duration) {
    const double total = duration.count();
    // The cast truncates toward zero, so a negative duration leaves a zero or negative remainder
    // in DayTime.
    Day = static_cast<int>(total / DAY_SECONDS);
    DayTime = static_cast<float>(total) - static_cast<float>(Day) * DAY_SECONDS;
}

const LocalizedString& GameTimeSpan::TimeString() {
    static const LocalizedString text(LocalizationManager::LocalizationTable, "UI_GAME_TIME_SPAN_FMT");
    return text;
}

std::string GameTimeSpan::ToLocalizedString() const {
    const auto totalSeconds = static_cast<long long>(std::floor(AsTimeSpan().count()));
    const long long days = totalSeconds / DAY_SECONDS;
    const long long hours = (totalSeconds % DAY_SECONDS) / 3600;
    // For 5430 seconds the remainder is 1830, giving 30 minutes; leftover seconds are dropped.
    const long long minutes = (totalSeconds % 3600) / 60;
    return TimeString().GetLocalizedString({days, hours, minutes});
}

void to_json(nlohmann::json& j, const GameTimeSpan& t) { j = {{"Day", t.Day}, {"DayTime", t.DayTime}}; }
void from_json(const nlohmann::json& j, GameTimeSpan& t) {
    // Resets first, so no earlier content of the target survives the read.
    t = GameTimeSpan{};
    record_json::Read(j, "Day", t.Day);
    record_json::Read(j, "DayTime", t.DayTime);
}

}  // namespace game
