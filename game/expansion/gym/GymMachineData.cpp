#include "game/expansion/gym/GymMachineData.h"

#include "game/catalogue/AssetReader.h"

namespace game {

void GymMachineData::ReadFields(AssetReader& read) {
    FurnitureData::ReadFields(read);
    read("usePrice", usePrice)("marketUsePrice", marketUsePrice)("premiumPriceFactor", premiumPriceFactor)(
        "extraPremiumPriceChangePriceMultiplier", extraPremiumPriceChangePriceMultiplier);
}

}  // namespace game
