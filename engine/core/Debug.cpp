/*
 * Collects timed lines in one shared list and drops them by scaled time.
 */
#include "engine/core/Debug.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void Debug::DrawLine(const Vec3& from, const Vec3& to, const Color& color, float duration) {
    lines_.push_back({from, to, color, Time::time() + duration, false});
}

void Debug::DrawGizmoLine(const Vec3& from, const Vec3& to, const Color& color) {
    lines_.push_back({from, to, color, Time::time(), true});
}

void Debug::Expire() {
    const float now = Time::time();
    // Strictly less, so a zero-duration line drawn at 5.0 survives an Expire at 5.0.
    std::erase_if(lines_, [now](const Line& l) { return l.until < now; });
}

}  // namespace engine
