/*
 * Stores the offset to a target when following begins, then sets the position from it in each
 * LateUpdate.
 */
#include "game/scene/FollowingObject.h"

#include "engine/core/GameObject.h"

namespace game {

void FollowingObject::SetFollowed(engine::Transform* target) {
    followedTransform = target ? target->gameObject() : nullptr;
    // At height 3 over a target at height 1, the kept offset is 2 up.
    if (target) followDelta = transform()->position() - target->position();
}

void FollowingObject::LateUpdate() {
    if (const engine::GameObject* t = followedTransform.get())
        transform()->SetPosition(t->transform()->position() + followDelta);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::FollowingObject)
