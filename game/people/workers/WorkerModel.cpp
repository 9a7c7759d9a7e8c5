/*
 * Maps a worker's three kinds of movement to clip names and cross-fades to them on the animator.
 * Without an animator the play methods do nothing and CurrentClip is empty, so a figure without
 * animation still works.
 */
#include "game/people/workers/WorkerModel.h"

#include "engine/core/Fields.h"
#include "engine/render/ClipAnimator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkerModel)

void WorkerModel::Configure(engine::Fields& f) {
    f("_animation", _animation)("_idleAnimationClip", _idleAnimationClip)(
        "_walkingAnimationClip", _walkingAnimationClip)("_interactionAnimationClip", _interactionAnimationClip);
}

void WorkerModel::PlayIdleAnimation() {
    if (_animation) _animation->CrossFade(_idleAnimationClip, defaultFade);
}

void WorkerModel::PlayWalkingAnimation() {
    if (_animation) _animation->CrossFade(_walkingAnimationClip, defaultFade);
}

void WorkerModel::PlayInteractionAnimation() {
    if (!_animation) return;
    _animation->CrossFade(_interactionAnimationClip, defaultFade);
    // Queued rather than faded to directly, so that idle follows the gesture instead of replacing
    // it at once.
    _animation->CrossFadeQueued(_idleAnimationClip, backToIdleFade);
}

std::string WorkerModel::CurrentClip() const {
    // A negative index means there is no current clip to name.
    if (!_animation || _animation->currentClip() < 0) return {};
    return _animation->GetClipName(_animation->currentClip());
}

}  // namespace game
