#pragma once
// A fuel of the fuel station: its name and unit as string-table keys and the market
// price the price editor measures a store price against. The station does not open in
// this game and a fuel keeps no store price: reading gives the unit price, and a price
// set in the editor is only announced.
#include <string>

#include "engine/events/Event.h"
#include "game/catalogue/GeneralProduct.h"

namespace game {

class FuelType : public GeneralProduct {
public:
    static inline engine::Event<const FuelType*> MarketPriceChanged;

    std::string LocalizedName() const;
    std::string LocalizedUnit() const;
    std::string GetName() const override { return LocalizedName(); }

    float MarketPrice() const { return marketPrice; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float MyStorePrice() const;
    void SetMyStorePrice(float value) const;

protected:
    void ReadFields(AssetReader& read) override;

private:
    std::string nameLocalizedString;
    std::string unitLocalizedString;
    float marketPrice = 2.99f;
    float premiumPriceFactor = 1.01f;
};

}  // namespace game
