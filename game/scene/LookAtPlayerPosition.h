#pragma once
// Keeps the object's forward axis pointed at the player's camera.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class LookAtPlayerPosition : public engine::Component {
    ENGINE_COMPONENT(LookAtPlayerPosition)
public:
    // The player's camera, or none (reported once) when the scene has no player.
    engine::Transform* PlayerCamera();

protected:
    // After every Update, so the camera is faced where it ended this frame.
    void LateUpdate() override;

private:
    bool reportedMissing_ = false;
};

}  // namespace game
