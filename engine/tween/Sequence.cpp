/*
 * Builds a timeline through a handle. Parts and callbacks all go through Place, which checks them
 * and passes them to the SequenceCore; intervals go straight to the core, as they add time but no
 * node. A refused part is logged and left out while the chain goes on, and an empty handle changes
 * nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// With no duration the tween completes on its first step, so f runs when the timeline reaches it,
// and again after a loop has rewound it.
std::shared_ptr<TweenCore> CallbackStep(std::function<void()> f) {
    auto step = std::make_shared<ValueTweenCore>(0.f, nullptr, nullptr);
    step->onComplete = std::move(f);
    return step;
}
}  // namespace

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : BasicTween(std::move(core)) {}

Sequence& Sequence::Place(Where where, float seconds, const std::shared_ptr<TweenCore>& node) {
    if (!core_) return *this;
    if (!seq()->Editable()) {
        Log::Warning("A sequence takes new parts only before it starts; part ignored");
        return *this;
    }
    // The core refuses such nodes too, but silently; testing here first gives the warning.
    if (!node || node->nested || node->HasStarted() || node->killed || node == core_) {
        Log::Warning("A tween that already started, was killed or belongs to a sequence cannot join another");
        return *this;
    }
    switch (where) {
        case Where::Append: seq()->Append(node); break;
        case Where::Join: seq()->Join(node); break;
        case Where::At: seq()->Insert(seconds, node); break;
        case Where::Prepend: seq()->Prepend(node); break;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) seq()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) seq()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    return Place(Where::Append, 0, CallbackStep(std::move(f)));
}

Sequence& Sequence::PrependCallback(std::function<void()> f) { return Place(Where::At, 0, CallbackStep(std::move(f))); }

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> f) {
    return Place(Where::At, seconds, CallbackStep(std::move(f)));
}

}  // namespace engine
