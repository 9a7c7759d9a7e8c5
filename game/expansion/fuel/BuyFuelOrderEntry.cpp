/*
 * Shows one fuel delivery in the shop and turns a click on its button into a purchase. Init
 * accepts the item and fills the entry; after that a change of language rewrites the texts through
 * UpdateData, and UpdateState switches the licence groups through UpdateAvailable. A click hands
 * BuySupply the price, the conditions that block the order, the action that starts it and a check
 * that it did start.
 */
#include "game/expansion/fuel/BuyFuelOrderEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/LicenseData.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelOrdersManager.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/supplies/TankersManager.h"
#include "game/expansion/supplies/SupplyFormat.h"
#include "game/expansion/supplies/SupplyPurchase.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::BuyFuelOrderEntry)

void BuyFuelOrderEntry::Configure(engine::Fields& f) {
    f("Name", Name)("Desc", Desc)("Price", Price)("RequiredLicense", RequiredLicense)(
        "ownedLicenseGroup", ownedLicenseGroup)("notOwnedLicenseGroup", notOwnedLicenseGroup)("buyButton", buyButton);
}

// The handler captures this, so OnDestroy must remove it by its token before the entry is gone.
void BuyFuelOrderEntry::Awake() {
    if (buyButton) buyToken_ = buyButton->onClick.Add([this] { OnBuyClick(); });
}

void BuyFuelOrderEntry::OnDestroy() {
    if (buyButton) buyButton->onClick.Remove(buyToken_);
}

// Texts are fetched already translated, so they have to be fetched again when the language
// changes. The subscription lasts while the entry is enabled, and OnDisable must pair with it or a
// second enabling would add a second handler.
void BuyFuelOrderEntry::OnEnable() {
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { UpdateData(); });
}

void BuyFuelOrderEntry::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

void BuyFuelOrderEntry::Init(const IBuyable* buy) {
    // An item of another type, or null, leaves fuelOrderData null; UpdateData and UpdateAvailable
    // then return at once and a click cannot start an order.
    fuelOrderData = dynamic_cast<const FuelOrderData*>(buy);
    if (!fuelOrderData) {
        engine::Log::Error("{}: the item is not a fuel delivery", gameObject()->name());
        return;
    }
    UpdateData();
    UpdateAvailable();
}

void BuyFuelOrderEntry::UpdateData() {
    if (!fuelOrderData) return;
    if (Name) Name->SetText(fuelOrderData->GetName());
    if (Desc) Desc->SetText(fuelOrderData->GetDescription());
    if (Price) Price->SetText("$" + FormatGeneral(fuelOrderData->GetPrice()));
    const FuelSupplyManager* supply = FuelSupplyManager::Instance();
    // The licence shown is found by searching the supply manager's licences for one whose products
    // include this very order object. The first match ends the search; with no manager or no match
    // the licence text is left as it was.
    const FuelSupplyLicenseData* license = nullptr;
    if (supply)
        for (const FuelSupplyLicenseData* l : supply->LicensedFuelSupplies) {
            if (!l) continue;
            for (const GeneralProduct* p : l->LicensedProducts())
                if (p == fuelOrderData) license = l;
            if (license) break;
        }
    // Entry ids count from 0 but are shown from 1: id 0 gives the label, a colon, the licence name
    // and "1".
    if (RequiredLicense && license)
        RequiredLicense->SetText(LocalizationManager::GetLocalizedString("UI_REQUIRED_FUEL_SUPPLY_LICENSE") + ": " +
                                 LocalizationManager::GetLocalizedString(license->GetName()) + " " +
                                 std::to_string(license->LicenseStoreEntryId() + 1));
}

void BuyFuelOrderEntry::UpdateAvailable() {
    if (!fuelOrderData) return;
    // An order without a licence counts as not owned, so exactly one of the two groups is meant to
    // show.
    const bool owned = fuelOrderData->License() && fuelOrderData->License()->IsUnlocked();
    if (ownedLicenseGroup) ownedLicenseGroup->SetActive(owned);
    if (notOwnedLicenseGroup) notOwnedLicenseGroup->SetActive(!owned);
}

bool BuyFuelOrderEntry::OnBuyClick() {
    FuelOrdersManager* orders = FuelOrdersManager::Instance();
    const FuelOrderData* order = fuelOrderData;
    // With no order or no orders manager the purchase still goes through BuySupply, with a price
    // of 0, a condition that always holds, an empty action and a check that always fails.
    if (!order || !orders)
        return BuySupply(
            0, {[] { return true; }}, [] {}, [] { return false; });
    // The last function compares the manager's current order with this one, because an active
    // order alone could be a different delivery. The functions hold the order and manager
    // pointers, not the entry.
    return BuySupply(
        order->GetPrice(),
        {[orders] { return orders->HasActiveOrder(); },
         [order] {
             const TankersManager* trucks = TankersManager::Instance();
             return trucks && trucks->HasAnyTankerIncomingOrTankingCisternWithFuelType(order->FuelType());
         }},
        [orders, order] { orders->StartFuelOrder(order); },
        [orders, order] { return orders->FuelOrderData == order && orders->HasActiveOrder(); });
}

}  // namespace game
