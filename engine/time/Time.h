#pragma once
// The frame clock. The scene advances it once a frame; game code reads it.
namespace engine {

class Time {
public:
    static float time() { return time_; }            // scaled seconds since start
    static float deltaTime() { return deltaTime_; }  // scaled seconds of this frame
    static float unscaledTime() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float realtimeSinceStartup() { return unscaledTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static long frameCount() { return frameCount_; }
    // Frames per second the runner aims for; 0 or less means as fast as it can.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Called by the scene at the start of each frame with the real frame time.
    static void Advance(float unscaledDelta);
    // Back to the start state (tests, a new run).
    static void Reset();

private:
    static inline float time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f, timeScale_ = 1.f;
    static inline long frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
};

}  // namespace engine
