/*
 * Turns the pivot to one of two sets of local angles with a tween, for focus gained and focus
 * lost.
 */
#include "game/store/shelves/RotateShelfSelectAnim.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::RotateShelfSelectAnim)

void RotateShelfSelectAnim::Configure(engine::Fields& f) {
    f("pivot", pivot)("duration", duration)("defaultLocalEulerAngles", defaultLocalEulerAngles)("openLocalEulerAngles",
                                                                                                openLocalEulerAngles);
}

void RotateShelfSelectAnim::TurnTo(const engine::Vec3& euler) {
    // Focus can change before the last turn has ended, and two running tweens would pull the same
    // pivot to different angles.
    tweener.Kill();
    if (!pivot) return;
    tweener = engine::tween::DOLocalRotate(pivot->transform(), euler, duration);
}

}  // namespace game
