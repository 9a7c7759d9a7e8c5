#pragma once
// A kind of goods. The player's selling price is not part of the asset: it lives in the
// save, keyed by the product id, and is read and written through MyStorePrice.
#include <array>
#include <string>

#include "game/catalogue/CatalogueTypes.h"
#include "game/catalogue/GeneralProduct.h"

namespace game {

class ProductClassData;
class ProductProducerData;
class ProductLicenseData;

class ProductData : public GeneralProduct {
public:
    // Storage name key by storage type; None shares the shelf's.
    static const std::array<std::string, StorageTypeCount> storageTypeNames;

    // The class name key.
    std::string GetName() const override;
    // Locked only while its licence is.
    bool IsUnlocked() const override;

    // The player's price; the unit price while none (or 0) is stored.
    virtual float MyStorePrice() const;
    // Stores the player's price in the save, which writes it at once.
    virtual void SetMyStorePrice(float value) const;

    // Customers take a unit only below affordableFactor times the market price.
    bool HasAvailablePrice() const { return MyStorePrice() < affordableFactor * marketPrice; }
    float GetProductBuyWeight() const;
    // Where the units go, localized; empty for the cooking machines' goods.
    std::string GetDestinationLabel() const;

    const std::string& ProductClassName() const;
    const std::string& ProductProducerName() const;
    const ProductClassData* ProductClass() const { return productClass; }
    const ProductProducerData* ProductProducer() const { return productProducer; }
    game::StorageType StorageType() const { return storageType; }
    std::string StorageTypeName() const;
    float MarketPrice() const { return marketPrice; }
    float MaxValue() const { return maxPriceFactor * marketPrice; }
    int GetPremiumValue(float value) const;
    int MaxPremiumValue() const;
    void SetRandomPremiumCountFactor(float min, float max);
    game::ShelfPlacingType ShelfPlacingType() const { return shelfPlacingType; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float PremiumCountFactor() const { return premiumCountFactor; }
    float MaxPriceFactor() const { return maxPriceFactor; }
    float AffordableFactor() const { return affordableFactor; }
    float JumpHeight() const { return jumpHeight; }

    game::JobDifficulty JobDifficulty() const { return jobDifficulty; }
    bool NeedPriceLabel() const { return needPriceLabel; }
    bool NeedCooking() const { return needCooking; }
    const ProductData* CookingProduct() const { return cookingProduct; }
    bool CookingProductCountMultiply() const { return cookingProductCountMultiply; }

    // The licence that lists the product; set at run time by the product catalogue.
    const ProductLicenseData* ProductLicense() const { return productLicense; }
    void SetProductLicense(const ProductLicenseData* license) const { productLicense = license; }

protected:
    void ReadFields(AssetReader& read) override;

    const ProductClassData* productClass = nullptr;
    const ProductProducerData* productProducer = nullptr;
    game::ShelfPlacingType shelfPlacingType = game::ShelfPlacingType::Default_Front_4x3x1;
    float marketPrice = 2.99f;
    game::StorageType storageType = game::StorageType::Shelf;
    float jumpHeight = 0.1f;
    float premiumPriceFactor = 1.01f;
    float premiumCountFactor = 1.f;
    game::JobDifficulty jobDifficulty = game::JobDifficulty::Easy;
    bool needPriceLabel = true;
    bool needCooking = false;
    const ProductData* cookingProduct = nullptr;
    bool cookingProductCountMultiply = false;
    float maxPriceFactor = 1.5f;
    float affordableFactor = 2.f;

private:
    friend class Catalogue;
    // A run-time link, not content.
    mutable const ProductLicenseData* productLicense = nullptr;
};

}  // namespace game
