#pragma once
// Keeps its place relative to another object, as it was when the following began (the
// tutorial's arrows ride along with what they point at). Only the position follows;
// the object keeps its own rotation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class FollowingObject : public engine::Component {
    ENGINE_COMPONENT(FollowingObject)
public:
    engine::Ref<engine::GameObject> followedTransform;  // its transform is followed
    engine::Vec3 followDelta{0};

    // None stops the following and leaves the object where it is.
    void SetFollowed(engine::Transform* target);

protected:
    // After every Update, so it lands where the followed object ended this frame.
    void LateUpdate() override;
};

}  // namespace game
