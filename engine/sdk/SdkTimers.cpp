/*
 * Keeps timed callbacks in one shared list and runs those that are due from a pump posted to the
 * main-thread queue. After adds a timer and makes sure a pump is posted, and Pump runs what is due
 * and posts the next one while timers remain. The generation number ties each pump to the state it
 * was posted for.
 */
#include "engine/sdk/SdkTimers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/time/Time.h"

namespace engine::sdk {
namespace {

struct Timer {
    float at;
    std::uint64_t order;
    std::function<void()> fn;
};

struct State {
    std::vector<Timer> timers;
    std::uint64_t nextOrder = 0;
    std::uint64_t generation = 0;  // a Clear makes pumps already posted harmless
    bool pumpPosted = false;
};

State& S() {
    static State s;
    return s;
}

void Pump(std::uint64_t generation);

void EnsurePump() {
    auto& s = S();
    if (s.pumpPosted) return;
    s.pumpPosted = true;
    const auto generation = s.generation;
    MainThread::Post([generation] { Pump(generation); });
}

void Pump(std::uint64_t generation) {
    auto& s = S();
    if (generation != s.generation) return;
    // Lowered before the callbacks run, so an After called from one of them can post the next
    // pump.
    s.pumpPosted = false;
    const float now = Time::unscaledTime();
    std::vector<Timer> due;
    std::erase_if(s.timers, [&](Timer& t) {
        if (t.at > now) return false;
        due.push_back(std::move(t));
        return true;
    });
    // Timers due in the same pump run by time, and those with equal times in the order they were
    // added.
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (auto& t : due) {
        if (generation != s.generation) return;  // a callback cleared everything
        t.fn();
    }
    // Does nothing if a callback's After has already posted the pump.
    if (!s.timers.empty()) EnsurePump();
}

}  // namespace

void SdkTimers::After(float seconds, std::function<void()> fn) {
    auto& s = S();
    s.timers.push_back({Time::unscaledTime() + std::max(0.f, seconds), s.nextOrder++, std::move(fn)});
    EnsurePump();
}

void SdkTimers::After(float seconds, const std::shared_ptr<void>& owner, std::function<void()> fn) {
    After(seconds, [weak = std::weak_ptr<void>(owner), fn = std::move(fn)] {
        if (!weak.expired()) fn();
    });
}

int SdkTimers::Pending() { return static_cast<int>(S().timers.size()); }

void SdkTimers::Clear() {
    auto& s = S();
    s.timers.clear();
    ++s.generation;
    s.pumpPosted = false;
}

}  // namespace engine::sdk
