/*
 * Turns calendar fields, ISO text and JSON into one tick count and back, and supplies the current
 * local time. Building goes through FromParts and DaysFromCivil; the date getters and ToIso divide
 * the ticks by a day's length and run CivilFromDays on the result, while the time getters need
 * only remainders. ParseIso builds on FromParts and adds the sub-second ticks itself. Clock keeps
 * one replaceable time source for the whole process, which Now consults on each call.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Howard Hinnant's algorithm, shifted so 0001-01-01 is day 0.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Years start in March here, which puts the leap day last. 0001-01-01 becomes y 0, month index
    // 10, doy 306, and the final offsets bring that to 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t unixDays = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return unixDays + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. For the era's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    year = static_cast<int>(y + (month <= 2));
}

constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86400;

}  // namespace

// Nothing is range-checked: a day past the month's end carries into the next month.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t ticks = days * TicksPerDay;
    // The cast keeps the product in 64 bits; a day's worth of ticks does not fit in 32.
    ticks += (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    ticks += static_cast<int64_t>(millisecond) * 10'000;
    return DateTime(ticks);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ % TicksPerDay) / (TicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>((ticks_ % (TicksPerSecond * 3600)) / (TicksPerSecond * 60)); }
int DateTime::Second() const { return static_cast<int>((ticks_ % (TicksPerSecond * 60)) / TicksPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

std::string DateTime::ToIso() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    char buf[64];
    // The zero padding matters because ParseIso reads the digits as a decimal fraction: 1 ms is
    // 10000 ticks, written "0010000".
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, m, d, Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TicksPerSecond));
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int consumed = 0;
    // %n is not counted in the result, so six means all fields were read; consumed then marks
    // where a fraction may start.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6)
        return std::nullopt;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    int64_t fraction = 0;
    size_t pos = static_cast<size_t>(consumed);
    // Scales the fraction to seven digits: ".5" becomes 5000000. Further digits are dropped
    // without rounding, and whatever follows them is ignored.
    if (pos < text.size() && text[pos] == '.') {
        int digits = 0;
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) {
                fraction = fraction * 10 + (text[pos] - '0');
                ++digits;
            }
            ++pos;
        }
        while (digits++ < 7) fraction *= 10;
    }
    return DateTime(FromParts(y, mo, d, h, mi, s).Ticks() + fraction);
}

void to_json(nlohmann::json& j, const DateTime& d) { j = d.ToIso(); }
// An integer is taken as raw ticks. Unparsable text and other JSON kinds give Min() instead of
// throwing.
void from_json(const nlohmann::json& j, DateTime& d) {
    if (j.is_string()) {
        if (auto p = DateTime::ParseIso(j.get<std::string>())) {
            d = *p;
            return;
        }
    } else if (j.is_number_integer()) {
        d = DateTime(j.get<int64_t>());
        return;
    }
    d = DateTime::Min();
}

// Returned by reference so that Set and ScopedClock can swap the stored function; an empty one
// selects the device's clock.
std::function<DateTime()>& Clock::Source() {
    static std::function<DateTime()> source;
    return source;
}

DateTime Clock::Now() {
    if (Source()) return Source()();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same reading as the seconds, so the two cannot straddle a second boundary.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, static_cast<int>(ms));
}

void Clock::Set(std::function<DateTime()> source) { Source() = std::move(source); }

}  // namespace engine
