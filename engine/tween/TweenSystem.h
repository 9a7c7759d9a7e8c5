#pragma once
// Plays the tweens and sequences of one scene, after the frame's routines. A tween
// created during the frame's updates takes its first step in the same frame; one
// created from a tween callback takes it in the next frame. Completion callbacks run
// in the step where the tween ends.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene&) {}
    // Handles may outlive the scene; what it played is over for them.
    ~TweenSystem() override;

    void Add(std::shared_ptr<TweenCore> tween);
    void OnAfterRoutines(Scene&, float deltaTime) override;

    // Kills every tween and sequence whose target is `target` (not parts nested in a
    // sequence, which belong to it). Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // A tween on the target that is still running (not paused, not finished).
    bool IsTweening(const void* target) const;
    // Tweens and sequences the system still plays.
    size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> Snapshot() const;

    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    bool updating_ = false;
};

}  // namespace engine
