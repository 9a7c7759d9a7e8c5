/*
 * Starts a fresh move on every enable and kills it on disable, using the fields read from the
 * scene.
 */
#include "game/scene/MoveTween.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void MoveTween::Configure(engine::Fields& f) {
    f("localMove", localMove)("startPosition", startPosition)("targetPosition", targetPosition)("duration", duration)(
        "loop", loop)("ease", ease);
}

void MoveTween::OnEnable() {
    tweener.Reset();
    engine::Transform* t = transform();
    if (localMove) {
        // Placing the object first makes each run begin at startPosition, not where the last one
        // was stopped.
        t->SetLocalPosition(startPosition);
        tweener = engine::tween::DOLocalMove(t, targetPosition, duration);
    } else {
        t->SetPosition(startPosition);
        tweener = engine::tween::DOMove(t, targetPosition, duration);
    }
    // -1 repeats without end, and Yoyo reverses every other leg, so 0.5 seconds a leg makes a
    // round trip of 1 second.
    if (loop) tweener.SetLoops(-1, engine::LoopType::Yoyo);
    tweener.SetEase(ease);
}

void MoveTween::OnDisable() { tweener.Kill(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MoveTween)
