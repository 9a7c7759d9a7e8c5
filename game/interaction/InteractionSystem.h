#pragma once
// The one holder of the focus and of the carried object; the action buttons report here.
#include "game/core/Singleton.h"
#include "game/interaction/ActionType.h"

namespace game {

class InteractionSystem : public Singleton<InteractionSystem> {
    ENGINE_COMPONENT(InteractionSystem)
public:
    void PerformAction(ActionType type);
};

}  // namespace game
