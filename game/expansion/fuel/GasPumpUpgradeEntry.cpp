/*
 * Fills one row of the shop from a pump upgrade and passes a press on its buy button to the
 * purchase. Init binds the upgrade; UpdateData then writes the texts and requirement colours,
 * while UpdateAvailable chooses which groups and buttons show. While enabled, the row listens for
 * changes of language, store level, licences, upgrades and cisterns and redraws itself. A
 * completed purchase reaches it the same way, through GasPumpsManager's GasPumpUpgradeBought
 * event.
 */
#include "game/expansion/fuel/GasPumpUpgradeEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/SavedGame.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/expansion/supplies/SupplyFormat.h"
#include "game/expansion/supplies/SupplyPurchase.h"
#include "game/flow/GameManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GasPumpUpgradeEntry)

void GasPumpUpgradeEntry::Configure(engine::Fields& f) {
    f("Name", Name)("Desc", Desc)("Price", Price)("RequiredLicense", RequiredLicense)(
        "RequiredStoreLevel", RequiredStoreLevel)("RequiredGasPumpUpgrade", RequiredGasPumpUpgrade)(
        "goodColor", goodColor)("badColor", badColor)("ownedLicenseGroup", ownedLicenseGroup)(
        "notOwnedLicenseGroup", notOwnedLicenseGroup)("buyButton", buyButton)("ownedLabel", ownedLabel);
}

void GasPumpUpgradeEntry::Awake() {
    // The click handler lasts from Awake to OnDestroy, unlike the redraw events, which are held
    // only while the row is enabled.
    if (auto* button = buyButton ? buyButton->GetComponent<engine::ui::Button>() : nullptr)
        buyToken_ = button->onClick.Add([this] { OnBuyClick(); });
}

void GasPumpUpgradeEntry::OnDestroy() {
    if (auto* button = buyButton ? buyButton->GetComponent<engine::ui::Button>() : nullptr)
        button->onClick.Remove(buyToken_);
}

void GasPumpUpgradeEntry::OnEnable() {
    // A new language changes the texts but not what can be bought, so UpdateData is enough here.
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { UpdateData(); });
    // Render is overloaded; the cast picks the version without parameters that these events need.
    // OnDisable must name the same one for the removal to match.
    const auto render = static_cast<void (GasPumpUpgradeEntry::*)()>(&GasPumpUpgradeEntry::Render);
    GameManager::StoreLevelChanged.Add(this, render);
    FuelSupplyManager::LicenseUnlocked.Add(this, render);
    GasPumpsManager::GasPumpUpgradeBought.Add(this, render);
    FuelSupplyManager::NewCisternUnlocked.Add(this, &GasPumpUpgradeEntry::RenderFuel);
}

void GasPumpUpgradeEntry::OnDisable() {
    LocalizationService::SelectedLocaleChanged().Remove(localeToken_);
    const auto render = static_cast<void (GasPumpUpgradeEntry::*)()>(&GasPumpUpgradeEntry::Render);
    GameManager::StoreLevelChanged.Remove(this, render);
    FuelSupplyManager::LicenseUnlocked.Remove(this, render);
    GasPumpsManager::GasPumpUpgradeBought.Remove(this, render);
    FuelSupplyManager::NewCisternUnlocked.Remove(this, &GasPumpUpgradeEntry::RenderFuel);
}

void GasPumpUpgradeEntry::Init(const IBuyable* buy) {
    // Assigned before the check, so a wrong item also unbinds the previous upgrade; later updates
    // and presses then find null and change nothing in the row.
    gasPumpUpgrade = dynamic_cast<const GasPumpUpgrade*>(buy);
    if (!gasPumpUpgrade) {
        engine::Log::Error("{}: the item is not a pump upgrade", gameObject()->name());
        return;
    }
    UpdateData();
    UpdateAvailable();
}

void GasPumpUpgradeEntry::Render() {
    UpdateData();
    UpdateAvailable();
}

namespace {
void SetRequirement(engine::ui::Text* text, const std::vector<std::string>& lines, bool met, const engine::Color& good,
                    const engine::Color& bad) {
    if (!text) return;
    // An upgrade without such requirements hides the text altogether; it is switched on again when
    // the row is bound to one that has them.
    text->gameObject()->SetActive(!lines.empty());
    if (lines.empty()) return;
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    text->SetText(joined);
    // The whole block has one colour: with two licences needed and one owned, both lines turn bad.
    text->color = met ? good : bad;
}
}  // namespace

void GasPumpUpgradeEntry::UpdateData() {
    const GasPumpUpgrade* u = gasPumpUpgrade;
    if (!u) return;
    if (Name) Name->SetText(u->GetName());
    for (const auto& desc : Desc)
        if (desc) desc->SetText(u->GetDescription());
    if (Price) Price->SetText("$" + FormatGeneral(u->GetPrice()));
    if (RequiredStoreLevel) {
        // The number shown is one above the stored level, while the colour test below compares the
        // stored values.
        RequiredStoreLevel->SetText(LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL") + " " +
                                    std::to_string(u->RequiredStoreLevel() + 1));
        RequiredStoreLevel->color = SavedGame::StoreLevel() < u->RequiredStoreLevel() ? badColor : goodColor;
    }
    const std::string required = LocalizationManager::GetLocalizedString("UI_REQUIRED") + ": ";
    std::vector<std::string> lines;
    bool met = true;
    for (const FuelSupplyLicenseData* l : u->RequiredFuelSupplyLicenses()) {
        if (!l) continue;
        // A licence's GetName gives a text key that still has to be looked up, whereas an
        // upgrade's GetName, used further down, is already localized.
        lines.push_back(required + LocalizationManager::GetLocalizedString(l->GetName()) + " " +
                        std::to_string(l->LicenseStoreEntryId() + 1));
        met = met && l->IsUnlocked();
    }
    SetRequirement(RequiredLicense.get(), lines, met, goodColor, badColor);
    // The list and the flag are reused, so both must be reset; otherwise licence lines would
    // appear among the upgrades and an unmet licence would colour them.
    lines.clear();
    met = true;
    for (const GasPumpUpgrade* r : u->RequiredGasPumpUpgrades()) {
        if (!r) continue;
        lines.push_back(required + r->GetName());
        met = met && r->IsUnlocked();
    }
    SetRequirement(RequiredGasPumpUpgrade.get(), lines, met, goodColor, badColor);
}

void GasPumpUpgradeEntry::UpdateAvailable() {
    const GasPumpUpgrade* u = gasPumpUpgrade;
    if (!u) return;
    const bool available = u->IsAvailableToBuy();
    if (ownedLicenseGroup) ownedLicenseGroup->SetActive(available);
    if (notOwnedLicenseGroup) notOwnedLicenseGroup->SetActive(!available);
    // The buy button and owned mark are set only for an available upgrade; otherwise they keep
    // their last state.
    if (!available) return;
    const bool owned = u->IsUnlocked();
    if (buyButton) buyButton->SetActive(!owned);
    if (ownedLabel) ownedLabel->SetActive(owned);
}

bool GasPumpUpgradeEntry::OnBuyClick() {
    const GasPumpUpgrade* u = gasPumpUpgrade;
    GasPumpsManager* pumps = GasPumpsManager::Instance();
    // With no upgrade bound or no manager, the action does nothing and the final check answers
    // false, so nothing can be unlocked on this path.
    if (!u || !pumps)
        return BuySupply(
            0, {[] { return true; }}, [] {}, [] { return false; });
    // The owned mark hides the button, but a press must not buy an upgrade twice.
    return BuySupply(
        u->GetPrice(), {[u] { return u->IsUnlocked(); }, [u] { return !u->IsAvailableToBuy(); }},
        [pumps, u] { pumps->UnlockUpgrade(u, true); }, [u] { return u->IsUnlocked(); });
}

}  // namespace game
