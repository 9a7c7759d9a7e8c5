#pragma once
// Timed routines as C++20 coroutines. A routine is started by a component, runs at
// once up to its first wait, and is resumed by the scene after the frame's updates
// once its wait is over. It stops when its owner is disabled or destroyed.
//
//   engine::Routine ScheduledEndDay() { co_await engine::Wait{0.3f}; EndDayNow(); }
//   StartCoroutine(ScheduledEndDay());
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
    float seconds;
};  // scaled game seconds
struct WaitRealtime {
    float seconds;
};  // unscaled seconds
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct NextFrame {};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // What the routine waits for before its next resume; empty: resume now.
        std::function<bool()> ready;
        // The innermost routine this one awaits runs first.
        Handle child{};
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct ConditionAwaiter {
            std::function<bool()> condition;
            bool await_ready() const { return false; }
            void await_suspend(Handle h) { h.promise().ready = std::move(condition); }
            void await_resume() const {}
        };
        ConditionAwaiter await_transform(Wait w);
        ConditionAwaiter await_transform(WaitRealtime w);
        ConditionAwaiter await_transform(WaitUntil w) { return {std::move(w.predicate)}; }
        ConditionAwaiter await_transform(WaitWhile w) {
            return {[p = std::move(w.predicate)] { return !p(); }};
        }
        ConditionAwaiter await_transform(NextFrame);

        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& r);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if its wait is over. Returns true once it has finished.
    bool Resume() { return !handle_ || Step(handle_); }

    // Runs one step of h (or of the routine it awaits); true when h has finished.
    static bool Step(Handle h);

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    bool await_ready() {
        if (!child.handle_) return true;
        // The awaited routine starts at once, like the outer one did.
        return Routine::Step(child.handle_);
    }
    void await_suspend(Handle h) { h.promise().child = child.handle_; }
    void await_resume() const {}
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
    return ChildAwaiter{std::move(r)};
}

using RoutineHandle = unsigned long;

}  // namespace engine
