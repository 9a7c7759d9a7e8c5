/*
 * Completes the step when a product licence is bought, whichever it is, or when the check
 * scheduled on activation finds all of them unlocked. BuyConcreteLicenseObjective uses the same
 * static test.
 */
#include "game/tutorial/objectives/NewLicenseObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/store/orders/ProductManager.h"

namespace game {

void NewLicenseObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("checkIfAllLicensedUnlocked", checkIfAllLicensedUnlocked);
}

void NewLicenseObjective::SetActive() {
    PlayerObjective::SetActive();
    if (ProductManager* m = ProductManager::Instance())
        m->OnNewLicenseBought.Add(this, &NewLicenseObjective::OnNewLicenseBought);
    // The check is scheduled in either case and reads the flag when it runs; with the flag off it
    // fails and the step waits for a purchase.
    ScheduleDelayedCheck([this] { return checkIfAllLicensedUnlocked && AllLicencesUnlocked(); });
}

void NewLicenseObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (ProductManager* m = ProductManager::Instance())
        m->OnNewLicenseBought.Remove(this, &NewLicenseObjective::OnNewLicenseBought);
}

void NewLicenseObjective::OnNewLicenseBought(const ProductLicenseData*) { NotifyDone(); }

bool NewLicenseObjective::AllLicencesUnlocked() {
    const ProductManager* m = ProductManager::Instance();
    // Without a manager the answer is false, so the step is not passed by mistake. An empty
    // licence list gives true.
    if (!m) return false;
    for (const ProductLicenseData* license : m->LicensedProducts)
        if (license && !license->IsUnlocked()) return false;
    return true;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::NewLicenseObjective)
