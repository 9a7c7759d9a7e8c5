/*
 * Fixes both ends of the path at Start, then runs one tween at a time, each one's completion
 * starting the leg back.
 */
#include "game/scene/MovingObject.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void MovingObject::Configure(engine::Fields& f) { f("moveTime", moveTime)("maxMove", maxMove); }

void MovingObject::Start() {
    basePos = transform()->localPosition();
    moveIn = true;
    // From a local height of 2, the default maxMove gives a far end at height 1.
    destPos = basePos + maxMove;
    MoveTo(destPos);
}

void MovingObject::NextLeg() {
    // Flipped before the choice, so the first completion, with moveIn true, heads back to basePos.
    moveIn = !moveIn;
    MoveTo(moveIn ? destPos : basePos);
}

void MovingObject::MoveTo(const engine::Vec3& target) {
    // Linked to the component: its callback chains the next leg through it.
    engine::tween::DOLocalMove(transform(), target, moveTime).SetLink(this).OnComplete([this] { NextLeg(); });
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MovingObject)
