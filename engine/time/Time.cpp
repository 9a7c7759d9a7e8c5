/*
 * Keeps real and game time side by side: both grow by each step, but only game time is scaled, so
 * scale 0 freezes it alone.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::Advance(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    time_ = deltaTime_ = unscaledTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1.f;
    frameCount_ = 0;
    targetFrameRate_ = -1;
}

}  // namespace engine
