#pragma once
// Keeps the object's forward axis pointed at another object of the scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LookAtEditor : public engine::Component {
    ENGINE_COMPONENT(LookAtEditor)
public:
    engine::Ref<engine::GameObject> lookAt;  // its transform is faced

    void Configure(engine::Fields& f) override;

protected:
    // After every Update, so a target that moved this frame is faced where it ended.
    void LateUpdate() override;
};

}  // namespace game
