/*
 * Reads a furniture asset's fields after the shared product ones and lets its licence decide
 * whether it is unlocked.
 */
#include "game/catalogue/FurnitureData.h"

#include "game/catalogue/AssetReader.h"
#include "game/catalogue/ProductLicenseData.h"

namespace game {

void FurnitureData::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    read("furnitureName", furnitureName);
    read.Enum("storageType", storageType, ParseStorageType);
    read("productJumpHeight", productJumpHeight)("IsCookingMachine", IsCookingMachine)("Order", Order);
}

// Furniture with no licence set counts as unlocked.
bool FurnitureData::IsUnlocked() const { return productLicense ? productLicense->IsUnlocked() : true; }

}  // namespace game
