/*
 * Reads one fluid delivery from its asset and turns it into what the shop page and the order
 * countdown need: localized texts and a delivery time drawn between two bounds.
 */
#include "game/expansion/carwash/CleaningFluidOrderData.h"

#include "engine/random/Random.h"
#include "game/catalogue/AssetReader.h"
#include "game/expansion/supplies/SupplyFormat.h"
#include "game/text/LocalizationManager.h"

namespace game {

void CleaningFluidOrderData::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    // cleaningFluidType names another asset; the catalogue links it.
    read("orderName", orderName)("description", description)("capacity", capacity)("minDeliveryTime", minDeliveryTime)(
        "maxDeliveryTime", maxDeliveryTime);
}

std::string CleaningFluidOrderData::GetName() const { return LocalizationManager::GetLocalizedString(orderName); }

std::string CleaningFluidOrderData::GetDescription() const {
    return LocalizationManager::GetLocalizedStringParams(description, {FormatGeneral(capacity)});
}

// Each call draws anew, between 60 and 120 with the defaults, so a caller must keep the result;
// StartOrder stores it in RemainTime.
float CleaningFluidOrderData::GetRandomDeliveryTime() const {
    return engine::Random::Range(minDeliveryTime, maxDeliveryTime);
}

}  // namespace game
