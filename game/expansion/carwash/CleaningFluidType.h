#pragma once
// A cleaning fluid of the car wash: its name and unit as string-table keys, the tank it
// fills and the stock in that tank. The stock lives only in memory, within 0 and the
// tank's capacity: the car-wash manager starts every fluid of its list empty when its
// scene starts, deliveries raise it and washes use it; nothing of it is saved. Like a
// fuel, a fluid keeps no store price of its own.
#include <string>

#include "engine/events/Event.h"
#include "game/catalogue/GeneralProduct.h"

namespace game {

class CleaningFluidType : public GeneralProduct {
public:
    static inline engine::Event<const CleaningFluidType*> MarketPriceChanged;

    int Id() const { return ProductId(); }
    float MaxCapacity() const { return maxCapacity; }
    std::string LocalizedName() const;
    std::string LocalizedUnit() const;
    std::string GetName() const override { return LocalizedName(); }
    float MarketPrice() const { return marketPrice; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float MyStorePrice() const;
    void SetMyStorePrice(float value) const;

    float GetAmount() const { return amount; }
    // Both keep the stock within 0 and the capacity.
    void AddAmount(float value) const;
    void DecreaseAmount(float value) const;
    // An empty tank, as a new scene finds it.
    void ResetAmount() const { amount = 0; }

protected:
    void ReadFields(AssetReader& read) override;

    float maxCapacity = 500;
    std::string nameLocalizedString;
    std::string unitLocalizedString;
    float marketPrice = 2.99f;
    float premiumPriceFactor = 1.01f;

private:
    mutable float amount = 0;
};

}  // namespace game
