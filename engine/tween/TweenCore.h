#pragma once
// The state of one tween or sequence, shared between the system that plays it and
// the handles game code keeps. Time is kept in double seconds from the moment the
// tween was first played (its delay included), so thousands of small frame steps add
// up without drift. Game code uses Tween and Sequence handles, not this class.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // odd loops play backwards
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    const void* target = nullptr;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // State.
    bool killed = false;
    bool nested = false;  // driven by a sequence, not by the system
    std::weak_ptr<TweenCore> parent;

    // Length of one loop, delay excluded.
    virtual double Duration() const = 0;
    // Length from the first step to the end: delay and every loop; a tween that loops
    // without end counts one loop (inside a sequence that is all it plays).
    double Span() const;
    double Elapsed() const { return elapsed_; }
    bool IsComplete() const { return complete_; }
    bool HasStarted() const { return started_; }
    // Not killed, and its sequence (if any) is not killed either.
    bool IsActive() const;

    // The tween stops silently once any linked object is destroyed.
    void Link(const Object* object);
    bool LinksAlive() const;

    // Moves to time t (delay included), applying values and running the callbacks
    // passed on the way. Completes once t reaches Span() for a finite tween.
    void GoTo(double t);
    void Advance(double dt) { GoTo(elapsed_ + dt); }
    // Runs to the end at once, with the callbacks, and kills the tween. A tween that
    // loops without end ends its current loop.
    void Complete();
    void Kill(bool complete);
    // Back to before the first step without callbacks; values return to the start when
    // the tween had started.
    void Rewind();

protected:
    // Once, when the tween first passes its delay: read the start values.
    virtual void Capture() {}
    // Applies the state at `position` seconds into one loop (0..Duration()).
    virtual void Render(double position) = 0;
    // At the start of a loop that plays forward again.
    virtual void ResetLoop() {}
    // Puts the values back where they were at the first step.
    virtual void RewindValues() = 0;

    double elapsed_ = 0;

private:
    void RenderLoop(int loopIndex, double local);

    std::vector<std::weak_ptr<ObjectLife>> links_;
    bool captured_ = false;
    bool started_ = false;
    bool complete_ = false;
    int currentLoop_ = 0;
    int depth_ = 0;  // re-entrance from callbacks
    bool completeRequested_ = false;
};

// A tween of one value: reads its start at the first step and applies an eased
// progress each frame. With no duration it is an instant step, which sequences use
// for their callbacks.
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(float duration, std::function<void()> capture, std::function<void(float)> apply)
        : duration_(duration > 0 ? duration : 0), capture_(std::move(capture)), apply_(std::move(apply)) {}
    double Duration() const override { return duration_; }

protected:
    void Capture() override {
        if (capture_) capture_();
    }
    void Render(double position) override;
    void RewindValues() override { Render(0); }

private:
    double duration_;
    std::function<void()> capture_;
    std::function<void(float)> apply_;
};

// A timeline of nested tweens, intervals and callbacks.
class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double start;
        std::shared_ptr<TweenCore> node;
    };
    double Duration() const override { return duration_; }

    // Places a node at a time; keeps entries ordered by start, insertion order among equals.
    bool Insert(double start, std::shared_ptr<TweenCore> node);
    void Append(std::shared_ptr<TweenCore> node) { Insert(duration_, std::move(node)); }
    // Places a node at the start of the last one placed.
    void Join(std::shared_ptr<TweenCore> node) { Insert(lastStart_, std::move(node)); }
    void AppendInterval(double seconds);
    void Prepend(std::shared_ptr<TweenCore> node);
    void PrependInterval(double seconds);
    // Sequences take new parts only before they start.
    bool Editable() const;
    const std::vector<Entry>& entries() const { return entries_; }

protected:
    void Render(double position) override;
    void ResetLoop() override { RewindValues(); }
    // Later parts first, so a target shared by several parts ends at the first one's start.
    void RewindValues() override;

private:
    void Shift(double seconds);
    void RenderForward(double position);

    std::vector<Entry> entries_;
    double duration_ = 0;
    double lastStart_ = 0;
    double cursor_ = 0;
};

}  // namespace engine
