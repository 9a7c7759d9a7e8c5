#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as
// one tween. Parts are added before the sequence's first step (it starts in the frame
// it was made, after the frame's routines); a tween added to a sequence leaves the
// system and plays only as part of it.
//
//   auto s = engine::tween::NewSequence();
//   s.AppendCallback([this] { SetEnabledColor(); }).AppendInterval(0.5f)
//    .AppendCallback([this] { SetDisabledColor(); }).AppendInterval(0.5f)
//    .SetLoops(-1).SetLink(this);
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    // After everything placed so far.
    Sequence& Append(const Tween& t) { return Place(Where::Append, 0, t.core()); }
    Sequence& Append(const Sequence& s) { return Place(Where::Append, 0, s.core()); }
    // At the start of the last part placed (tween, interval or callback).
    Sequence& Join(const Tween& t) { return Place(Where::Join, 0, t.core()); }
    Sequence& Join(const Sequence& s) { return Place(Where::Join, 0, s.core()); }
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& t) { return Place(Where::At, seconds, t.core()); }
    Sequence& Insert(float seconds, const Sequence& s) { return Place(Where::At, seconds, s.core()); }
    // Before everything, moving the rest later.
    Sequence& Prepend(const Tween& t) { return Place(Where::Prepend, 0, t.core()); }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& PrependCallback(std::function<void()> f);
    Sequence& InsertCallback(float seconds, std::function<void()> f);

    // A sequence is used wherever a tween handle is kept.
    operator Tween() const { return Tween(core_); }

private:
    enum class Where { Append, Join, At, Prepend };
    Sequence& Place(Where where, float seconds, const std::shared_ptr<TweenCore>& node);
    SequenceCore* seq() const { return static_cast<SequenceCore*>(core_.get()); }
};

}  // namespace engine
