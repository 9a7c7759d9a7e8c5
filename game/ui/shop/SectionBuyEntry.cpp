/*
 * Shows one store section as a purchasable row and sends a press of its button to the store. Init
 * picks the section, then UpdateData writes the texts and UpdateState sets the colours and the
 * owned mark. The two are separate because a locale change touches only the texts, while a
 * purchase touches only the state. Until Init has accepted a section, the update methods do
 * nothing.
 */
#include "game/ui/shop/SectionBuyEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/SectionData.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/ui/CurrencyCounters.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::SectionBuyEntry)

void SectionBuyEntry::Configure(engine::Fields& f) {
    f("SectionName", SectionName)("RequiredLevel", RequiredLevel)("RequiredSection", RequiredSection)("Price", Price)(
        "owned", owned)("notOwned", notOwned)("BuyButton", BuyButton)("ownedColor", ownedColor)("notOwnedColor",
                                                                                                notOwnedColor);
}

void SectionBuyEntry::Awake() {
    // Held from Awake to OnDestroy, so the press stays wired while the row is disabled; the token
    // is what removes it again.
    if (BuyButton) buyToken_ = BuyButton->onClick.Add([this] { BuySection(); });
}

void SectionBuyEntry::OnDestroy() {
    if (BuyButton) BuyButton->onClick.Remove(buyToken_);
}

void SectionBuyEntry::OnEnable() {
    // The locale listener lives only while the row is enabled, unlike the button's.
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string& l) { LocaleChanged(l); });
}

void SectionBuyEntry::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

void SectionBuyEntry::Init(const IBuyable* buy) {
    // A null item or one of another kind leaves currentSection null, so the previous section is
    // dropped and a later press is refused.
    currentSection = dynamic_cast<const SectionData*>(buy);
    if (!currentSection) {
        engine::Log::Error("{}: the item is not a store section", gameObject()->name());
        return;
    }
    UpdateData();
    UpdateState();
}

void SectionBuyEntry::UpdateState() {
    UpdateLevel();
    UpdateSectionReq();
    UpdateOwned();
}

void SectionBuyEntry::UpdateData() {
    if (!currentSection) return;
    if (SectionName) SectionName->SetText(currentSection->GetName());
    // The stored level counts from zero and the shown one from one: a stored 4 reads as 5.
    if (RequiredLevel)
        RequiredLevel->SetText(LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL") + " " +
                               std::to_string(currentSection->RequiredStoreLevel() + 1));
    // Section 0 has no section before it, so its requirement is left blank.
    if (RequiredSection)
        RequiredSection->SetText(currentSection->SectionId() > 0
                                     ? LocalizationManager::GetLocalizedString("UI_REQUIRED_SECTION") + " " +
                                           std::to_string(currentSection->SectionId())
                                     : std::string());
    if (Price) Price->SetText("$" + CurrencyCounters::FormatMoney(currentSection->GetPrice()));
}

void SectionBuyEntry::UpdateLevel() {
    if (currentSection && RequiredLevel)
        RequiredLevel->color = currentSection->HasEnoughLevel() ? ownedColor : notOwnedColor;
}

void SectionBuyEntry::UpdateSectionReq() {
    if (currentSection && RequiredSection)
        RequiredSection->color = currentSection->HasEnoughSection() ? ownedColor : notOwnedColor;
}

void SectionBuyEntry::UpdateOwned() {
    if (!currentSection) return;
    // The two objects are switched from one flag, so exactly one of them is active when both are
    // set.
    const bool isOwned = currentSection->IsUnlocked();
    if (owned) owned->SetActive(isOwned);
    if (notOwned) notOwned->SetActive(!isOwned);
}

void SectionBuyEntry::BuySection() {
    Environment* env = Environment::Instance();
    Store* store = env ? env->Store.get() : nullptr;
    // The owned mark hides the button, but a press must not buy a section twice.
    if (!currentSection || !store || currentSection->IsUnlocked()) {
        PlayShopClip(UIClipType::CLICK);
        PlayShopClip(UIClipType::WRONG);
        return;
    }
    // Level, money and order are not checked here; the store's answer decides. The row is redrawn
    // only on success, and a refusal leaves it as it was.
    if (store->BuySection(currentSection)) UpdateState();
}

}  // namespace game
