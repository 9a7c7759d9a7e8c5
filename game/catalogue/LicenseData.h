#pragma once
// A licence: a buyable asset that unlocks a set of goods. Its price is the unit price
// and its id the product id. Kinds that do not say otherwise are always locked.
#include <string>
#include <vector>

#include "game/catalogue/GeneralProduct.h"

namespace game {

class LicenseData : public GeneralProduct {
public:
    // The name key.
    std::string GetName() const override { return nameLocalizationKey; }
    bool IsUnlocked() const override { return false; }
    virtual void SetUnlocked() const {}
    virtual std::string GetRequiredLicenseLocalizationKey() const { return requiredLicenseLocalizationKey; }
    virtual void Unlock() const = 0;

    bool HasRequiredStoreLevel() const;
    int LicenseId() const { return productId; }
    int LicenseStoreEntryId() const { return storeEntryId; }
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    const std::vector<const GeneralProduct*>& LicensedProducts() const { return licensedProducts; }

protected:
    void ReadFields(AssetReader& read) override;

    int requiredStoreLevel = 2;
    std::vector<const GeneralProduct*> licensedProducts;
    std::string nameLocalizationKey = "UI_LICENSE";
    int storeEntryId = 0;
    std::string requiredLicenseLocalizationKey = "UI_REQUIRED_LICENSE";

private:
    friend class Catalogue;
};

}  // namespace game
