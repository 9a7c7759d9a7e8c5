#pragma once
// A label in the store that pops in when it appears and keeps facing what it tracks
// (the customers' speech bubbles face the player).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel3D;
}

namespace game {

class Info3dObject : public engine::Component {
    ENGINE_COMPONENT(Info3dObject)
public:
    engine::Ref<engine::TextLabel3D> label;
    engine::Ref<engine::GameObject> tracked;  // its transform is faced

    void Configure(engine::Fields& f) override;

    void SetLabel(const std::string& text);
    void SetTracking(engine::Transform* target);

protected:
    void Start() override;
    // After every Update, so a camera that moved this frame is faced where it ended.
    void LateUpdate() override;

private:
    void Face();
};

}  // namespace game
