/*
 * Forwards catalogue reads and writes to the current save, which is looked up again on each call,
 * so a save that appears later is picked up without any set-up here. Reads fall back to a neutral
 * value when there is none.
 */
#include "game/catalogue/SavedGame.h"

#include "engine/core/Log.h"
#include "game/save/DataSaver.h"

namespace game {

int SavedGame::StoreLevel() {
    DataSaver* save = DataSaver::Instance();
    return save ? save->GetStoreLevel() : 0;
}

int SavedGame::StoreEnlargements() {
    DataSaver* save = DataSaver::Instance();
    return save ? save->GetStoreEnlargements() : 0;
}

bool SavedGame::IsLicenseUnlocked(int licenseId) {
    DataSaver* save = DataSaver::Instance();
    // The null test comes first, so without a save the answer is false and nothing is
    // dereferenced.
    return save && save->IsLicenseUnlocked(licenseId);
}

void SavedGame::SetLicenseUnlocked(int licenseId) {
    if (DataSaver* save = DataSaver::Instance()) {
        save->SetLicenseUnlocked(licenseId);
        // Leaves before the error line, which is only for the case without a save.
        return;
    }
    engine::Log::Error("licence {} not unlocked: no save is loaded", licenseId);
}

float SavedGame::ProductPrice(int productId) {
    DataSaver* save = DataSaver::Instance();
    return save ? save->GetProductPrice(productId) : 0.f;
}

void SavedGame::SetProductPrice(int productId, float price) {
    if (DataSaver* save = DataSaver::Instance()) {
        save->SetProductPrice(productId, price);
        return;
    }
    engine::Log::Error("price {} of product {} not stored: no save is loaded", price, productId);
}

}  // namespace game
