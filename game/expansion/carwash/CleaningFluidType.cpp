/*
 * Loads a fluid's settings and keeps its stock. The stock can change through const pointers
 * because the amount is mutable, and neither change raises an event, so callers have to announce
 * it for tank rows and bay signs to follow.
 */
#include "game/expansion/carwash/CleaningFluidType.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/catalogue/AssetReader.h"
#include "game/text/LocalizationManager.h"

namespace game {

void CleaningFluidType::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    read("maxCapacity", maxCapacity)("nameLocalizedString", nameLocalizedString)(
        "unitLocalizedString", unitLocalizedString)("MarketPrice", marketPrice)("PremiumPriceFactor",
                                                                                premiumPriceFactor);
}

std::string CleaningFluidType::LocalizedName() const {
    return LocalizationManager::GetLocalizedString(nameLocalizedString);
}

std::string CleaningFluidType::LocalizedUnit() const {
    return LocalizationManager::GetLocalizedString(unitLocalizedString);
}

float CleaningFluidType::MyStorePrice() const {
    engine::Log::Info("return default cleaninig fluid");
    return GetPrice();
}

// The value is not kept: MyStorePrice goes on returning GetPrice(), and listeners only learn that
// this fluid was touched.
void CleaningFluidType::SetMyStorePrice(float) const { MarketPriceChanged.Raise(this); }

// What does not fit is lost: 450 plus 100 in a tank of 500 gives 500. std::clamp needs maxCapacity
// to be 0 or more.
void CleaningFluidType::AddAmount(float value) const { amount = std::clamp(amount + value, 0.f, maxCapacity); }

void CleaningFluidType::DecreaseAmount(float value) const { amount = std::clamp(amount - value, 0.f, maxCapacity); }

}  // namespace game
