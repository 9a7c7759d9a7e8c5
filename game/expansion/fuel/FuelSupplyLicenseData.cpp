/*
 * Forwards a licence's unlocking to the supply manager, and drops it when none exists.
 */
#include "game/expansion/fuel/FuelSupplyLicenseData.h"

#include "game/expansion/fuel/FuelSupplyManager.h"

namespace game {

void FuelSupplyLicenseData::Unlock() const {
    if (FuelSupplyManager* supply = FuelSupplyManager::Instance()) supply->UnlockLicense(this);
}

}  // namespace game
