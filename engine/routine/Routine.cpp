/*
 * Turns waits into conditions and moves a routine on by one step. Each await_transform here
 * captures a deadline or frame number at the co_await and returns a test, which the awaiter stores
 * in the promise. Step polls that test and resumes the body once it holds.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(Wait w) {
    const float until = Time::time() + w.seconds;
    return {[until] { return Time::time() >= until; }};
}

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(WaitRealtime w) {
    const float until = Time::unscaledTime() + w.seconds;
    return {[until] { return Time::unscaledTime() >= until; }};
}

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(NextFrame) {
    const long frame = Time::frameCount();
    return {[frame] { return Time::frameCount() > frame; }};
}

bool Routine::Step(Handle h) {
    if (h.done()) return true;
    auto& p = h.promise();
    if (p.child) {
        // A child stopped by an error also counts as finished, so the outer routine carries on.
        if (!Step(p.child)) return false;
        p.child = {};
    } else if (p.ready) {
        if (!p.ready()) return false;
        // Cleared before the resume, because the running body stores its next condition here.
        p.ready = nullptr;
    }
    h.resume();
    if (p.error) {
        auto e = std::exchange(p.error, nullptr);
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) { Log::Error("routine stopped by an error: {}", ex.what()); } catch (...) {
            Log::Error("routine stopped by an unknown error");
        }
        return true;
    }
    return h.done();
}

}  // namespace engine
