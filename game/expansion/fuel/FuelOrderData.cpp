/*
 * Describes a fuel delivery that can be bought: its texts, quantity and range of delivery times,
 * read from the catalogue. Texts are stored as keys and translated on each call, so callers that
 * display them must ask again after a change of language.
 */
#include "game/expansion/fuel/FuelOrderData.h"

#include "engine/random/Random.h"
#include "game/catalogue/AssetReader.h"
#include "game/catalogue/ProductProducerData.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/text/LocalizationManager.h"

namespace game {

void FuelOrderData::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    // fuelType and producerData name other assets; the catalogue links them.
    read("fuelName", fuelName)("capacity", capacity)("minDeliveryTime", minDeliveryTime)(
        "maxDeliveryTime", maxDeliveryTime)("descriptionKey", descriptionKey);
}

std::string FuelOrderData::GetName() const { return LocalizationManager::GetLocalizedString(fuelName); }

std::string FuelOrderData::GetDescription() const {
    // The parameters go in by position, quantity first and fuel name second, so the translated
    // text must use that order. A missing fuel gives an empty name.
    return LocalizationManager::GetLocalizedStringParams(
        descriptionKey, {Capacity(), fuelType ? fuelType->LocalizedName() : std::string()});
}

std::string FuelOrderData::GetProducerName() const {
    return producerData ? producerData->ProductProducerName() : std::string();
}

// Each call draws anew; a caller that needs one time for a delivery must keep the result.
float FuelOrderData::GetRandomDeliveryTime() const { return engine::Random::Range(minDeliveryTime, maxDeliveryTime); }

}  // namespace game
