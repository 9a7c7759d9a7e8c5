#pragma once
// One orderable delivery of cleaning fluid: how much it brings, what it costs (its unit
// price) and how long it takes to come.
#include <string>

#include "game/catalogue/GeneralProduct.h"

namespace game {

class CleaningFluidType;

class CleaningFluidOrderData : public GeneralProduct {
public:
    const game::CleaningFluidType* CleaningFluidType() const { return cleaningFluidType; }
    // The amount delivered, cut to whole units.
    int Capacity() const { return static_cast<int>(capacity); }
    float MinDeliveryTime() const { return minDeliveryTime; }
    float MaxDeliveryTime() const { return maxDeliveryTime; }

    std::string GetName() const override;
    // The description with {0} = the capacity.
    std::string GetDescription() const;
    float GetRandomDeliveryTime() const;

protected:
    void ReadFields(AssetReader& read) override;

    const game::CleaningFluidType* cleaningFluidType = nullptr;
    std::string orderName;
    std::string description;
    float capacity = 0;
    float minDeliveryTime = 60;
    float maxDeliveryTime = 120;

private:
    friend class Catalogue;
};

}  // namespace game
