/*
 * Reads a fuel's fields and answers for its texts and price. Texts are looked up on each call, so
 * a redraw after a language change shows the new ones.
 */
#include "game/expansion/fuel/FuelType.h"

#include "engine/core/Log.h"
#include "game/catalogue/AssetReader.h"
#include "game/text/LocalizationManager.h"

namespace game {

void FuelType::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    read("nameLocalizedString", nameLocalizedString)("unitLocalizedString", unitLocalizedString)(
        "MarketPrice", marketPrice)("PremiumPriceFactor", premiumPriceFactor);
}

std::string FuelType::LocalizedName() const { return LocalizationManager::GetLocalizedString(nameLocalizedString); }

std::string FuelType::LocalizedUnit() const { return LocalizationManager::GetLocalizedString(unitLocalizedString); }

float FuelType::MyStorePrice() const {
    engine::Log::Info("return default fuel price");
    return GetPrice();
}

// The value is not kept: listeners receive the fuel alone and read its price back through
// MyStorePrice.
void FuelType::SetMyStorePrice(float) const { MarketPriceChanged.Raise(this); }

}  // namespace game
