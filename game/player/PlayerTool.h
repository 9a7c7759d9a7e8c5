#pragma once
// Base of the hand tools the body can show one at a time.
#include "engine/core/Component.h"

namespace game {

class PlayerTool : public engine::Component {
public:
    virtual void StartUseAnimation() = 0;
    virtual void StopUseAnimation() = 0;
    // Shows or hides the tool's object.
    void SetActive(bool value);

protected:
    // A tool that comes out is at rest until it is used.
    void OnEnable() override { StopUseAnimation(); }
};

}  // namespace game
