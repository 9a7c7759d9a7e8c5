#pragma once
// The price of one wash at the car wash: a product whose store price the player sets in
// the price editor like any goods, kept in the save under its id. The car wash does not
// open in this game.
#include "engine/events/Event.h"
#include "game/catalogue/ProductData.h"

namespace game {

class WashingData : public ProductData {
public:
    // The washing bays redraw their price tags on it.
    static inline engine::Event<> PriceChanged;

    std::string GetName() const override { return {}; }
    void SetMyStorePrice(float value) const override;
};

}  // namespace game
