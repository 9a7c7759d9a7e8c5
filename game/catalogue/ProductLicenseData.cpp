/*
 * Keeps no unlocked flag of its own: the state lives in the save under the product id, and
 * unlocking goes through one handler shared by all licences.
 */
#include "game/catalogue/ProductLicenseData.h"

#include "game/catalogue/SavedGame.h"

namespace game {
namespace {
ProductLicenseData::UnlockHandler& Handler() {
    static ProductLicenseData::UnlockHandler handler;
    return handler;
}
}  // namespace

bool ProductLicenseData::IsUnlocked() const { return SavedGame::IsLicenseUnlocked(productId); }

void ProductLicenseData::SetUnlocked() const { SavedGame::SetLicenseUnlocked(productId); }

void ProductLicenseData::Unlock() const {
    // An installed handler replaces the storing, so it must call SetUnlocked itself.
    if (Handler()) Handler()(*this);
    else SetUnlocked();
}

void ProductLicenseData::SetUnlockHandler(UnlockHandler handler) { Handler() = std::move(handler); }

}  // namespace game
