#pragma once
// A cupboard that cooks the raw units on its shelves. Until the cooking itself is built
// a machine never runs and holds nothing cooked; what others ask of it is answered here.
#include "game/store/shelves/Cupboard.h"

namespace game {

class CookingMachine : public Cupboard {
    ENGINE_COMPONENT(CookingMachine)
public:
    bool isRunning = false;

    // Units on it, all cooked, and no run in progress.
    bool CanPickupCookedProducts() const { return false; }
};

}  // namespace game
