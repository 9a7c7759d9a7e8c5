#pragma once
// A cooking machine finished its food.
#include "engine/core/Math.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class WaitForEndCookingObjective : public PlayerObjective {
    ENGINE_COMPONENT(WaitForEndCookingObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnFinishedCooking();
};

}  // namespace game
