#pragma once

namespace game {

enum class DayStateType { Day = 0, Night = 1 };
// The weekday of day number n is n modulo 7, so day 0 is a Monday.
enum class DayType { Monday = 0, Tuesday = 1, Wednesday = 2, Thursday = 3, Friday = 4, Saturday = 5, Sunday = 6 };

inline const char* ToString(DayStateType s) { return s == DayStateType::Day ? "Day" : "Night"; }

}  // namespace game
