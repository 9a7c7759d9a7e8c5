#include "game/expansion/gym/GymMachineData.h"

#include "game/catalogue/AssetReader.h"
#include "game/catalogue/LicenseData.h"
#include "game/catalogue/ProductProducerData.h"

namespace game {

void GymMachineData::ReadFields(AssetReader& read) {
    FurnitureData::ReadFields(read);
    // The kind, the trainings and the producer name other assets; the catalogue links them.
    read("usePrice", usePrice)("marketUsePrice", marketUsePrice)("premiumPriceFactor", premiumPriceFactor)(
        "extraPremiumPriceChangePriceMultiplier", extraPremiumPriceChangePriceMultiplier);
}

std::string GymMachineData::GetProducerName() const {
    return producerData ? producerData->ProductProducerName() : std::string();
}

bool GymMachineData::IsUnlocked() const { return license ? license->IsUnlocked() : FurnitureData::IsUnlocked(); }

}  // namespace game
