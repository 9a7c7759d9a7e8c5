#include "game/catalogue/LicenseData.h"

#include "game/catalogue/AssetReader.h"
#include "game/catalogue/SavedGame.h"

namespace game {

void LicenseData::ReadFields(AssetReader& read) {
    GeneralProduct::ReadFields(read);
    read("requiredStoreLevel", requiredStoreLevel)("nameLocalizationKey", nameLocalizationKey)(
        "storeEntryId", storeEntryId)("requiredLicenseLocalizationKey", requiredLicenseLocalizationKey);
    // licensedProducts lists product ids; the catalogue links them after loading.
}

bool LicenseData::HasRequiredStoreLevel() const { return SavedGame::StoreLevel() >= requiredStoreLevel; }

}  // namespace game
