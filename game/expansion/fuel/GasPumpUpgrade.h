#pragma once
// A purchasable step that switches the pumps of one fuel on up to a level. It can be
// bought once the store level and the licences and upgrades it names allow it. The fuel
// station does not open in this game: an upgrade keeps no bought state and reports
// locked, so no pump comes on.
#include <string>
#include <vector>

#include "game/catalogue/GeneralProduct.h"

namespace game {

class FuelType;
class FuelSupplyLicenseData;

class GasPumpUpgrade : public GeneralProduct {
public:
    const game::FuelType* FuelType() const { return fuelType; }
    // The pump level it reaches; shown one higher.
    int Level() const { return level; }
    // Shown one higher.
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    const std::vector<const FuelSupplyLicenseData*>& RequiredFuelSupplyLicenses() const {
        return requiredFuelSupplyLicenses;
    }
    const std::vector<const GasPumpUpgrade*>& RequiredGasPumpUpgrades() const { return requiredGasPumpUpgrades; }

    bool IsUnlocked() const override { return false; }
    // The store level suffices and every licence and upgrade it names is owned.
    bool IsAvailableToBuy() const;
    // "Pump upgrade: Petrol 1".
    std::string GetName() const override;
    std::string GetDescription() const;

protected:
    void ReadFields(AssetReader& read) override;

    const game::FuelType* fuelType = nullptr;
    int level = 0;
    int requiredStoreLevel = 0;
    std::vector<const FuelSupplyLicenseData*> requiredFuelSupplyLicenses;
    std::vector<const GasPumpUpgrade*> requiredGasPumpUpgrades;

private:
    friend class Catalogue;
};

}  // namespace game
