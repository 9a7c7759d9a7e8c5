#pragma once
// A point of game time: a day number and the seconds into that day. Sums and comparisons
// go through AsTimeSpan, so (1, 90000) and (2, 3600) are the same moment.
#include <chrono>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

class LocalizedString;

struct GameTimeSpan {
    using Duration = std::chrono::duration<double>;
    static constexpr int DAY_SECONDS = 86400;

    int Day = 0;
    float DayTime = 0.f;

    constexpr GameTimeSpan() = default;
    constexpr GameTimeSpan(int day, float dayTime) : Day(day), DayTime(dayTime) {}
    explicit GameTimeSpan(Duration duration);

    static const GameTimeSpan Zero;
    // "UI_GAME_TIME_SPAN_FMT" of the game's string table; filled with days, hours, minutes.
    static const LocalizedString& TimeString();

    Duration AsTimeSpan() const { return Duration(static_cast<double>(Day) * DAY_SECONDS + DayTime); }
    std::string ToLocalizedString() const;

    bool operator==(const GameTimeSpan&) const = default;
};

inline constexpr GameTimeSpan GameTimeSpan::Zero{0, 0.f};

void to_json(nlohmann::json& j, const GameTimeSpan& t);
void from_json(const nlohmann::json& j, GameTimeSpan& t);

}  // namespace game
