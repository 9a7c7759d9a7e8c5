/*
 * Holds the ad on screen in one shared state and reports its end once. Begin fills the state and
 * starts a timer; the timer and PressClose both end the ad through Finish. Each show gets a new
 * id, so a timer left over from an ad closed early cannot end the next one.
 */
#include "engine/sdk/AdScreen.h"

#include <algorithm>
#include <cstdint>

#include "engine/sdk/SdkTimers.h"
#include "engine/time/Time.h"

namespace engine::sdk {
namespace {
struct State {
    std::optional<AdPlaceholder> current;
    AdScreen::ClosedCallback onClosed;
    std::uint64_t showId = 0;
};
State& S() {
    static State s;
    return s;
}

void Finish(std::uint64_t showId, bool watchedToEnd) {
    auto& s = S();
    if (!s.current || s.showId != showId) return;
    s.current.reset();
    // The state is emptied before the callback runs, so the callback can already Begin another ad.
    auto onClosed = std::move(s.onClosed);
    s.onClosed = nullptr;
    if (onClosed) onClosed(watchedToEnd);
}
}  // namespace

float AdPlaceholder::SecondsLeft() const { return std::max(0.f, startedAt + duration - Time::unscaledTime()); }

bool AdScreen::IsShowing() { return S().current.has_value(); }
const AdPlaceholder* AdScreen::Current() { return S().current ? &*S().current : nullptr; }

void AdScreen::PressClose() {
    auto& s = S();
    if (!s.current) return;
    Finish(s.showId, s.current->SecondsLeft() <= 0.f);
}

// The side is a tenth of the shorter edge, at least 48. For 1280 x 720 the side is 72 and the
// margin 21.6, which puts the corner at (1186.4, 21.6).
AdScreen::Square AdScreen::CloseButton(int width, int height) {
    const float side = std::max(48.f, 0.1f * static_cast<float>(std::min(width, height)));
    const float margin = 0.3f * side;
    return Square{static_cast<float>(width) - margin - side, margin, side};
}

bool AdScreen::TapAt(float x, float y, int width, int height) {
    if (!IsShowing() || !CloseButton(width, height).Contains(x, y)) return false;
    PressClose();
    return true;
}

bool AdScreen::Begin(AdPlaceholder placeholder, ClosedCallback onClosed) {
    auto& s = S();
    if (s.current) return false;
    placeholder.startedAt = Time::unscaledTime();
    const float duration = placeholder.duration;
    s.current = std::move(placeholder);
    s.onClosed = std::move(onClosed);
    const auto showId = ++s.showId;
    SdkTimers::After(duration, [showId] { Finish(showId, true); });
    return true;
}

void AdScreen::Reset() {
    auto& s = S();
    s.current.reset();
    s.onClosed = nullptr;
    ++s.showId;
}

}  // namespace engine::sdk
