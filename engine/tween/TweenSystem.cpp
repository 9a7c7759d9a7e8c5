/*
 * Steps a scene's unpaused tweens once a frame and drops those that have ended. Tweens added while
 * the update runs wait in pending_ until it is over, so the loop never sees its list grow. Ending
 * a tween only sets a flag on the shared core, and the list entry goes at the end of the next
 * update.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Nested counts as finished: the sequence drives such a tween now, and stepping it here as well
// would advance it twice.
bool Finished(const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; }
}  // namespace

TweenSystem::~TweenSystem() {
    for (auto& t : active_) t->killed = true;
    for (auto& t : pending_) t->killed = true;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (updating_ ? pending_ : active_).push_back(std::move(tween));
}

void TweenSystem::OnAfterRoutines(Scene&, float deltaTime) {
    updating_ = true;
    // Indexes, not iterators: callbacks add to pending_, never to active_.
    for (size_t i = 0; i < active_.size(); ++i) {
        const std::shared_ptr<TweenCore> t = active_[i];
        if (Finished(t) || t->paused) continue;
        t->Advance(t->unscaled ? Time::unscaledDeltaTime() : deltaTime);
        // IsActive looks at killed, not at completion, so without this a completed tween would
        // stay listed and active.
        if (t->IsComplete()) t->killed = true;
    }
    updating_ = false;
    std::erase_if(active_, Finished);
    for (auto& t : pending_)
        if (!Finished(t)) active_.push_back(std::move(t));
    pending_.clear();
}

std::vector<std::shared_ptr<TweenCore>> TweenSystem::Snapshot() const {
    std::vector<std::shared_ptr<TweenCore>> all = active_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    return all;
}

int TweenSystem::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // A snapshot: completing a tween may run callbacks that start or kill others.
    for (const auto& t : Snapshot()) {
        // Tested at each turn, since callbacks run by an earlier Kill may have ended this tween
        // already.
        if (Finished(t) || t->target != target) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    for (const auto& t : Snapshot())
        if (!Finished(t)) t->Kill(complete);
}

bool TweenSystem::IsTweening(const void* target) const {
    if (!target) return false;
    const auto running = [target](const std::shared_ptr<TweenCore>& t) {
        return !Finished(t) && t->target == target && !t->paused && !t->IsComplete() && t->LinksAlive();
    };
    return std::any_of(active_.begin(), active_.end(), running) ||
           std::any_of(pending_.begin(), pending_.end(), running);
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(active_.begin(), active_.end(), [](const auto& t) { return !Finished(t); }) +
        std::count_if(pending_.begin(), pending_.end(), [](const auto& t) { return !Finished(t); }));
}

}  // namespace engine
