#pragma once
// A gym machine as the catalogue holds it: furniture with a price per use, measured in
// the price editor against the market's price of a use. The gym does not open in this
// game, so the use price cannot change: a price set in the editor is not kept.
#include "game/catalogue/FurnitureData.h"

namespace game {

class GymMachineData : public FurnitureData {
public:
    static constexpr float MaxPriceFactor = 1.5f;

    float UsePrice() const { return usePrice; }
    float MarketUsePrice() const { return marketUsePrice; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float ExtraPremiumPriceChangePriceMultiplier() const { return extraPremiumPriceChangePriceMultiplier; }
    float MyStorePrice() const { return usePrice; }
    void SetMyStorePrice(float) const {}

protected:
    void ReadFields(AssetReader& read) override;

private:
    float usePrice = 2.f;
    float marketUsePrice = 2.99f;
    float premiumPriceFactor = 1.01f;
    float extraPremiumPriceChangePriceMultiplier = 1.f;
};

}  // namespace game
