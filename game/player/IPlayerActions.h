#pragma once
// Receiver of the "Player" map's phase notices, in the order of its actions.
#include "engine/input/InputAction.h"

namespace game {

class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    virtual void OnMove(const engine::input::CallbackContext& context) = 0;
    virtual void OnRotate(const engine::input::CallbackContext& context) = 0;
};

}  // namespace game
