/*
 * Hands the unlocking of a gym licence to the scene's gym manager, or logs a warning when there is
 * none.
 */
#include "game/expansion/gym/GymMachineLicenseData.h"

#include "engine/core/Log.h"
#include "game/expansion/gym/GymMachineManager.h"

namespace game {

void GymMachineLicenseData::Unlock() const {
    if (GymMachineManager* manager = GymMachineManager::Instance()) manager->UnlockLicense(this);
    else engine::Log::Warning("gym licence {}: no gym manager to unlock it", AssetName());
}

}  // namespace game
