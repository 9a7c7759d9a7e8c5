#pragma once
// Handles to running tweens. A handle may be kept as long as wanted: once its tween
// has ended or been killed it only answers false to IsActive, and Kill does nothing.
// Setters return the handle, so a tween reads as one line:
//
//   tweener = engine::tween::DOMove(transform(), target, 0.5f)
//                 .SetEase(engine::Ease::InOutQuad).OnComplete([this] { Arrived(); });
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class Self>
class BasicTween {
public:
    BasicTween() = default;

    Self& SetEase(Ease e) {
        if (core_) core_->ease = e;
        return self();
    }
    // Seconds before the first step (the start values are read when it ends).
    Self& SetDelay(float seconds) {
        if (core_) core_->delay = seconds > 0 ? seconds : 0;
        return self();
    }
    // loops < 0 loops without end; 0 and 1 play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (core_) {
            core_->loops = loops;
            core_->loopType = type;
        }
        return self();
    }
    // Unscaled tweens run on real time, through pauses of the game clock.
    Self& SetUpdate(bool unscaled) {
        if (core_) core_->unscaled = unscaled;
        return self();
    }
    Self& OnStart(std::function<void()> f) {
        if (core_) core_->onStart = std::move(f);
        return self();
    }
    Self& OnUpdate(std::function<void()> f) {
        if (core_) core_->onUpdate = std::move(f);
        return self();
    }
    // After each loop, and after the last one just before OnComplete.
    Self& OnStepComplete(std::function<void()> f) {
        if (core_) core_->onStepComplete = std::move(f);
        return self();
    }
    Self& OnComplete(std::function<void()> f) {
        if (core_) core_->onComplete = std::move(f);
        return self();
    }
    // The target is what a per-target kill matches; the tween also stops silently once
    // the target object is destroyed.
    Self& SetTarget(const Object* target) {
        if (core_) {
            core_->target = target;
            core_->Link(target);
        }
        return self();
    }
    Self& SetTarget(const Transform* target) {
        if (core_ && target) {
            core_->target = target;
            core_->Link(target->gameObject());
        }
        return self();
    }
    // Stops silently once `object` is destroyed (for callbacks that use it).
    Self& SetLink(const Object* object) {
        if (core_) core_->Link(object);
        return self();
    }

    // Stops the tween; with complete, first jumps to its end and runs its callbacks.
    void Kill(bool complete = false) {
        if (core_) core_->Kill(complete);
    }
    void Complete() { Kill(true); }
    void Pause() {
        if (core_) core_->paused = true;
    }
    void Play() {
        if (core_) core_->paused = false;
    }

    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return IsActive() && !core_->paused && !core_->IsComplete(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    float Duration() const { return core_ ? static_cast<float>(core_->Duration()) : 0.f; }
    // Seconds since the first step, delay included.
    float Elapsed() const { return core_ ? static_cast<float>(core_->Elapsed()) : 0.f; }
    const void* target() const { return core_ ? core_->target : nullptr; }

    // Holds a tween (which may have ended); an empty handle is "no tween".
    explicit operator bool() const { return core_ != nullptr; }
    // Forgets the tween without stopping it.
    void Reset() { core_.reset(); }

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    explicit BasicTween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<TweenCore> core_;
};

class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : BasicTween(std::move(core)) {}
};

}  // namespace engine
