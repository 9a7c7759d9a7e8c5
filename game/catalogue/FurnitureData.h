#pragma once
// A piece of furniture or a decoration the player can order and place.
#include <string>

#include "game/catalogue/CatalogueTypes.h"
#include "game/catalogue/GeneralProduct.h"

namespace game {

class ProductLicenseData;

class FurnitureData : public GeneralProduct {
public:
    bool IsCookingMachine = false;
    // Sort key of the decorations grid (then the product id).
    int Order = 0;

    // The name key.
    std::string GetName() const override { return furnitureName; }
    bool IsUnlocked() const override;

    float ProductJumpHeight() const { return productJumpHeight; }
    game::StorageType StorageType() const { return storageType; }

    // Set at run time by the furniture catalogue.
    const ProductLicenseData* ProductLicense() const { return productLicense; }
    void SetProductLicense(const ProductLicenseData* license) const { productLicense = license; }

    // Tool operation: the icon is named like the model.
    void CopySpritePathNameFromProductModelName() { spritePathName = productModelName; }

protected:
    void ReadFields(AssetReader& read) override;

private:
    std::string furnitureName = "Shelf";
    game::StorageType storageType = game::StorageType::Shelf;
    float productJumpHeight = 0.1f;
    mutable const ProductLicenseData* productLicense = nullptr;
};

}  // namespace game
