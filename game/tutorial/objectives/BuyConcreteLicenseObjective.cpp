/*
 * Completes the step when a bought licence is found among the ProductManager's LicensedProducts.
 * With completeIfOwnAll, a check scheduled on activation can also pass it, using the all-unlocked
 * test of NewLicenseObjective. Both paths demand the Products kind, and ContentError reports a
 * step set to another kind.
 */
#include "game/tutorial/objectives/BuyConcreteLicenseObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include <algorithm>

#include "game/catalogue/ProductLicenseData.h"
#include "game/store/orders/ProductManager.h"
#include "game/tutorial/objectives/NewLicenseObjective.h"

namespace game {

void BuyConcreteLicenseObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    // The enum travels through an int and is cast back as it stands, so a value of 5 stays 5 and
    // ContentError can name it in its message.
    int type = static_cast<int>(allowedType);
    f("allowedType", type)("completeIfOwnAll", completeIfOwnAll);
    allowedType = static_cast<LicenseTypes>(type);
}

std::string BuyConcreteLicenseObjective::ContentError() const {
    // Vehicle licences are no product licences: nothing would ever complete the step.
    if (allowedType == LicenseTypes::Vehicles) return "a step for a vehicle licence has no way to complete";
    if (allowedType != LicenseTypes::Products)
        return "allowedType " + std::to_string(static_cast<int>(allowedType)) + " is no licence kind";
    return {};
}

void BuyConcreteLicenseObjective::SetActive() {
    PlayerObjective::SetActive();
    if (ProductManager* m = ProductManager::Instance())
        m->OnNewLicenseBought.Add(this, &BuyConcreteLicenseObjective::OnNewLicenseBought);
    if (completeIfOwnAll)
        ScheduleDelayedCheck(
            [this] { return allowedType == LicenseTypes::Products && NewLicenseObjective::AllLicencesUnlocked(); });
}

void BuyConcreteLicenseObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (ProductManager* m = ProductManager::Instance())
        m->OnNewLicenseBought.Remove(this, &BuyConcreteLicenseObjective::OnNewLicenseBought);
}

void BuyConcreteLicenseObjective::OnNewLicenseBought(const ProductLicenseData* license) {
    const ProductManager* m = ProductManager::Instance();
    if (allowedType != LicenseTypes::Products || !m) return;
    // The search compares pointers, so the event must carry the very object the manager lists; an
    // equal copy would not complete the step.
    if (std::find(m->LicensedProducts.begin(), m->LicensedProducts.end(), license) != m->LicensedProducts.end())
        NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::BuyConcreteLicenseObjective)
