/*
 * Declares a step without settings of its own: activation and completion just bracket one event
 * listener.
 */
#pragma once
// A vehicle sold.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class SellVehicleObjective : public PlayerObjective {
    ENGINE_COMPONENT(SellVehicleObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnSellVehicle();
};

}  // namespace game
