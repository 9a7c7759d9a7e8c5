#pragma once
// A local calendar date and time, counted like the save files count it: 100 ns ticks
// since 0001-01-01 00:00:00. Min() is the smallest date. The device's clock is read
// through Clock, which tests replace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static constexpr DateTime Min() { return DateTime(0); }

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const;

    DateTime AddSeconds(double s) const { return DateTime(ticks_ + static_cast<int64_t>(s * TicksPerSecond)); }
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
    }

    // "2026-12-26T09:50:11.0000000": the round-trip text form of the save files.
    std::string ToIso() const;
    static std::optional<DateTime> ParseIso(const std::string& text);

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};

void to_json(nlohmann::json& j, const DateTime& d);
void from_json(const nlohmann::json& j, DateTime& d);

// The device's local clock.
class Clock {
public:
    static DateTime Now();
    // Replace the clock (tests); an empty function puts the device's clock back.
    static void Set(std::function<DateTime()> source);

private:
    friend class ScopedClock;
    static std::function<DateTime()>& Source();
};

// A replacement clock for as long as this lives (tests): the clock before it comes back
// when it goes, so a clock that reads a test's own variables ends with the test and
// cannot be read by what the test's fixture tears down after it.
class ScopedClock {
public:
    explicit ScopedClock(std::function<DateTime()> source) : previous_(std::move(Clock::Source())) {
        Clock::Source() = std::move(source);
    }
    ~ScopedClock() { Clock::Source() = std::move(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::function<DateTime()> previous_;
};

}  // namespace engine
