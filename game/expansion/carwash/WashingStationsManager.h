#pragma once
// The car wash. It does not open in this game; a driver who washed would pay the store
// price of its washing product.
#include "game/core/Singleton.h"

namespace game {

class ProductData;

class WashingStationsManager : public Singleton<WashingStationsManager> {
    ENGINE_COMPONENT(WashingStationsManager)
public:
    const ProductData* WashingData = nullptr;
};

}  // namespace game
