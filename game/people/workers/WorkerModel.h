#pragma once
// A worker's animated figure: idle, walking, and the scan-and-book gesture, which settles
// back into idle once it has played.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ClipAnimator;
}

namespace game {

class WorkerModel : public engine::Component {
    ENGINE_COMPONENT(WorkerModel)
public:
    static constexpr float defaultFade = 0.3f;
    static constexpr float backToIdleFade = 0.3f;

    engine::Ref<engine::ClipAnimator> _animation;
    std::string _idleAnimationClip = "Idle";
    std::string _walkingAnimationClip = "Walk";
    std::string _interactionAnimationClip = "Interact";

    void Configure(engine::Fields& f) override;

    void PlayIdleAnimation();
    void PlayWalkingAnimation();
    void PlayInteractionAnimation();
    // The clip asked for last; empty before any.
    std::string CurrentClip() const;
};

}  // namespace game
