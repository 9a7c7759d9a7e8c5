#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame steps are floats; a tween whose clock is this close to its end has ended, so
// that 30 steps of 1/60 s finish a 0.5 s tween on the 30th frame.
constexpr double kEndTolerance = 1e-6;
// Shorter loops than this are instant steps (and never loop).
constexpr double kMinDuration = 1e-6;
}  // namespace

double TweenCore::Span() const {
    const int n = loops < 0 ? 1 : std::max(loops, 1);
    return delay + Duration() * n;
}

bool TweenCore::IsActive() const {
    if (killed || !LinksAlive()) return false;
    if (!nested) return true;
    const auto p = parent.lock();
    return p && p->IsActive();
}

void TweenCore::Link(const Object* object) {
    if (object) links_.push_back(object->Life());
}

bool TweenCore::LinksAlive() const {
    for (const auto& l : links_) {
        const auto life = l.lock();
        if (!life || !life->alive) return false;
    }
    return true;
}

void TweenCore::RenderLoop(int loopIndex, double local) {
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Render(backwards ? Duration() - local : local);
}

void TweenCore::GoTo(double t) {
    if (killed) return;
    if (!LinksAlive()) {
        // The target is gone: stop without touching it and without callbacks.
        killed = true;
        return;
    }
    ++depth_;
    elapsed_ = std::max(t, 0.0);
    if (elapsed_ >= delay) {
        if (!started_) {
            started_ = true;
            if (!captured_) {
                captured_ = true;
                Capture();
            }
            if (onStart) onStart();
        }
        const double d = Duration();
        const double active = elapsed_ - delay;
        const bool endless = loops < 0 && !nested;
        const int n = loops < 0 ? 1 : std::max(loops, 1);
        int loopIndex = 0;
        double local = d;
        bool finishing = false;
        if (d < kMinDuration) {
            finishing = true;
        } else if (!endless && active >= d * n - kEndTolerance) {
            loopIndex = n - 1;
            finishing = true;
        } else {
            loopIndex = static_cast<int>(std::floor(active / d));
            local = std::clamp(active - loopIndex * d, 0.0, d);
        }
        if (loopIndex < currentLoop_) currentLoop_ = loopIndex;  // a sequence playing backwards
        while (currentLoop_ < loopIndex && !killed) {
            RenderLoop(currentLoop_, d);
            if (onStepComplete && !killed) onStepComplete();
            ++currentLoop_;
            if (!killed && (loopType == LoopType::Restart || currentLoop_ % 2 == 0)) ResetLoop();
        }
        if (!killed) RenderLoop(loopIndex, local);
        if (!killed && onUpdate) onUpdate();
        if (finishing && !complete_ && !killed) {
            complete_ = true;
            if (onStepComplete) onStepComplete();
            if (onComplete && !killed) onComplete();
        }
    }
    --depth_;
    if (depth_ == 0 && completeRequested_) {
        completeRequested_ = false;
        Complete();
    }
}

void TweenCore::Complete() {
    if (killed) return;
    if (depth_ > 0) {
        // Asked from one of our own callbacks: finish once the current step is done.
        completeRequested_ = true;
        return;
    }
    if (!complete_) {
        if (loops < 0 && !nested) {
            GoTo(std::max(elapsed_, static_cast<double>(delay)));
            if (killed) return;
            ++depth_;
            RenderLoop(currentLoop_, Duration());
            complete_ = true;
            if (onComplete && !killed) onComplete();
            --depth_;
        } else {
            GoTo(Span());
        }
    }
    killed = true;
}

void TweenCore::Kill(bool complete) {
    if (complete) Complete();  // kills once it has run to the end
    else killed = true;
}

void TweenCore::Rewind() {
    if (started_ && !killed && LinksAlive()) RewindValues();
    elapsed_ = 0;
    started_ = false;
    complete_ = false;
    currentLoop_ = 0;
}

void ValueTweenCore::Render(double position) {
    const float p = duration_ > 0 ? static_cast<float>(position / duration_) : 1.f;
    if (apply_) apply_(EaseValue(ease, p));
}

bool SequenceCore::Editable() const { return !HasStarted() && elapsed_ == 0 && !killed; }

bool SequenceCore::Insert(double start, std::shared_ptr<TweenCore> node) {
    if (!Editable() || !node || node.get() == this || node->nested || node->HasStarted() || node->killed) return false;
    node->nested = true;
    node->parent = weak_from_this();
    start = std::max(start, 0.0);
    const auto at =
        std::upper_bound(entries_.begin(), entries_.end(), start, [](double s, const Entry& e) { return s < e.start; });
    duration_ = std::max(duration_, start + node->Span());
    entries_.insert(at, Entry{start, std::move(node)});
    lastStart_ = start;
    return true;
}

void SequenceCore::AppendInterval(double seconds) {
    if (!Editable()) return;
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.0);
}

void SequenceCore::Shift(double seconds) {
    for (auto& e : entries_) e.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> node) {
    if (!Editable() || !node || node.get() == this || node->nested || node->HasStarted() || node->killed) return;
    Shift(node->Span());
    node->nested = true;
    node->parent = weak_from_this();
    entries_.insert(entries_.begin(), Entry{0, std::move(node)});
    lastStart_ = 0;
}

void SequenceCore::PrependInterval(double seconds) {
    if (!Editable()) return;
    Shift(std::max(seconds, 0.0));
}

void SequenceCore::RenderForward(double position) {
    // Parts in start order, so a later part reads the values an earlier one left.
    for (size_t i = 0; i < entries_.size() && !killed; ++i) {
        const Entry& e = entries_[i];
        if (e.start <= position && !e.node->IsComplete()) e.node->GoTo(position - e.start);
    }
}

void SequenceCore::Render(double position) {
    if (position >= cursor_) {
        // A long frame may pass several starts and ends: stop at each in turn, so that
        // callbacks and completions run in timeline order and each part reads its start
        // values where the parts before it really ended.
        std::vector<double> stops;
        for (const Entry& e : entries_)
            for (const double at : {e.start, e.start + e.node->Span()})
                if (at > cursor_ && at < position) stops.push_back(at);
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        for (const double at : stops) {
            if (killed) return;
            RenderForward(at);
        }
        RenderForward(position);
    } else {
        for (size_t i = entries_.size(); i-- > 0 && !killed;) {
            const Entry& e = entries_[i];
            if (e.start > position) e.node->Rewind();
            else if (position - e.start < e.node->Span()) e.node->GoTo(position - e.start);
        }
    }
    cursor_ = position;
}

void SequenceCore::RewindValues() {
    for (size_t i = entries_.size(); i-- > 0;) entries_[i].node->Rewind();
    cursor_ = 0;
}

}  // namespace engine
