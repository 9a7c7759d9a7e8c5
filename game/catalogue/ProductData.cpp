/*
 * Loads a product's pricing, storage and cooking fields from its asset and answers what the shop
 * needs to know about it. The asset's own numbers stay in the object, while the player's price and
 * the licence state are fetched from the save on each call, so they change without a reload.
 * Class, producer and licence are plain pointers linked after loading, and the getters here allow
 * for them being null.
 */
#include "game/catalogue/ProductData.h"

#include "engine/random/Random.h"
#include "game/catalogue/AssetReader.h"
#include "game/catalogue/ProductClassData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/ProductProducerData.h"
#include "game/catalogue/SavedGame.h"
#include "game/text/LocalizationManager.h"

namespace game {
namespace {
// The name getters return references, so a missing class or producer needs a string that outlives
// the call.
const std::string kNoName;
}

// Indexed by the numeric value of StorageType, so the order must follow that enumeration.
const std::array<std::string, StorageTypeCount> ProductData::storageTypeNames = {
    "FURNITURE_SHELF",         "FURNITURE_FRIDGE",       "FURNITURE_FREEZER", "FURNITURE_SHELF",
    "FURNITURE_TIRE_RIM_RACK", "FURNITURE_VEHICLE_SPOT", "FURNITURE_FRYER",   "FURNITURE_GRILLER",
    "FURNITURE_OVEN",          "FURNITURE_OVEN_BURGER",  "FURNITURE_STOVE"};

void ProductData::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    read.Enum("shelfPlacingType", shelfPlacingType, ParseShelfPlacingType);
    read("marketPrice", marketPrice);
    read.Enum("storageType", storageType, ParseStorageType);
    read("jumpHeight", jumpHeight)("premiumPriceFactor", premiumPriceFactor)("premiumCountFactor", premiumCountFactor);
    read.Enum("JobDifficulty", jobDifficulty, ParseJobDifficulty);
    read("NeedPriceLabel", needPriceLabel)("NeedCooking", needCooking)(
        "CookingProductCountMultiply", cookingProductCountMultiply)("maxPriceFactor", maxPriceFactor)(
        "affordableFactor", affordableFactor);
    // productClass, productProducer and CookingProduct name other assets; the catalogue
    // links them once every asset is loaded.
}

std::string ProductData::GetName() const { return ProductClassName(); }

bool ProductData::IsUnlocked() const { return productLicense ? productLicense->IsUnlocked() : true; }

float ProductData::MyStorePrice() const {
    const float saved = SavedGame::ProductPrice(productId);
    return saved == 0.f ? GetPrice() : saved;
}

void ProductData::SetMyStorePrice(float value) const { SavedGame::SetProductPrice(productId, value); }

float ProductData::GetProductBuyWeight() const {
    // The weight is market price over store price: at a market price of 3, asking 1.5 gives 2 and
    // asking 6 gives 0.5. The floor of 0.01 keeps a zero or negative price from dividing by zero
    // or turning the weight negative.
    float price = MyStorePrice();
    if (price <= 0.f) price = 0.01f;
    return 1.f / (price / marketPrice);
}

std::string ProductData::GetDestinationLabel() const {
    const char* key = nullptr;
    switch (storageType) {
        case game::StorageType::Shelf: key = "HINT_PLACE_ON_THE_SHELF"; break;
        case game::StorageType::Fridge: key = "HINT_PLACE_IN_THE_FRIDGE"; break;
        case game::StorageType::Freezer: key = "HINT_PLACE_IN_THE_FREEZER"; break;
        case game::StorageType::TiresAndRimsRack: key = "HINT_PLACE_IN_THE_TIRE_RIM_RACK"; break;
        case game::StorageType::Vehicles: key = "HINT_PLACE_IN_THE_VEHICLE_SPOT"; break;
        // Returning here keeps the null key from reaching the lookup.
        default: return {};
    }
    return LocalizationManager::GetLocalizedString(key);
}

const std::string& ProductData::ProductClassName() const {
    return productClass ? productClass->ProductClassName() : kNoName;
}

const std::string& ProductData::ProductProducerName() const {
    return productProducer ? productProducer->ProductProducerName() : kNoName;
}

std::string ProductData::StorageTypeName() const {
    const int index = static_cast<int>(storageType);
    if (index < 0 || index >= StorageTypeCount) return {};
    return LocalizationManager::GetLocalizedString(storageTypeNames[static_cast<size_t>(index)]);
}

int ProductData::GetPremiumValue(float value) const {
    // With a market price of 10, a price factor of 1.01 and a count factor of 1, a value of 12 is
    // 1.9 above the 10.1 threshold; doubled that is 3.8, cut to 3, plus 1 gives 4. Values far
    // enough below the threshold give zero or less.
    return static_cast<int>(premiumCountFactor * ((value - premiumPriceFactor * marketPrice) * 2.f)) + 1;
}

int ProductData::MaxPremiumValue() const {
    // The same formula taken at MaxValue, so the two must change together.
    return static_cast<int>(premiumCountFactor *
                            ((maxPriceFactor * marketPrice - marketPrice * premiumPriceFactor) * 2.f)) +
           1;
}

void ProductData::SetRandomPremiumCountFactor(float min, float max) {
    premiumCountFactor = engine::Random::Simulation().Range(min, max);
}

}  // namespace game
