/*
 * Reads a pump upgrade's numbers from its asset, decides whether it may be bought and builds its
 * texts. Levels are stored from zero and raised by one only for display, so comparisons must use
 * the stored values.
 */
#include "game/expansion/fuel/GasPumpUpgrade.h"

#include "game/catalogue/AssetReader.h"
#include "game/catalogue/SavedGame.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/text/LocalizationManager.h"

namespace game {

void GasPumpUpgrade::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    // FuelType and the two requirement lists name other assets; the catalogue links them.
    read("Level", level)("RequiredStoreLevel", requiredStoreLevel);
}

bool GasPumpUpgrade::IsAvailableToBuy() const {
    // Both sides count from zero: a requirement of 4 is met from stored level 4, which players see
    // as 5.
    if (SavedGame::StoreLevel() < requiredStoreLevel) return false;
    // A null entry counts as unmet, so a requirement that was not linked blocks the purchase; an
    // empty list blocks nothing.
    for (const FuelSupplyLicenseData* l : requiredFuelSupplyLicenses)
        if (!l || !l->IsUnlocked()) return false;
    for (const GasPumpUpgrade* u : requiredGasPumpUpgrades)
        if (!u || !u->IsUnlocked()) return false;
    return true;
}

std::string GasPumpUpgrade::GetName() const {
    return LocalizationManager::GetLocalizedString("UI_GAS_PUMP_UPGRADE_TITLE") + ": " +
           (fuelType ? fuelType->LocalizedName() : std::string()) + " " + std::to_string(level + 1);
}

std::string GasPumpUpgrade::GetDescription() const {
    return LocalizationManager::GetLocalizedString("UI_GAS_PUMP_UPGRADE_DESC");
}

}  // namespace game
