/*
 * Draws fuel names, prices and cistern levels on labels in the world. Events serve only as a
 * signal to redraw: the handlers compare the fuel where one is given, and drawing then reads the
 * current state afresh. The nozzle label and the plain name listen while enabled, whereas a line
 * of the price sign listens from the game's PostInitialized event until it is destroyed.
 */
#include "game/expansion/fuel/FuelTypeLabel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel3D.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/supplies/AssetFields.h"
#include "game/expansion/supplies/FillBar3D.h"
#include "game/expansion/supplies/SupplyFormat.h"
#include "game/flow/GameManager.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/text/LocalizationService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelTypeLabel)
ENGINE_REGISTER_COMPONENT(game::FuelPriceBannerElement)
ENGINE_REGISTER_COMPONENT(game::FuelTypeText)

// ---- a nozzle slot's label --------------------------------------------------------------------------

void FuelTypeLabel::Configure(engine::Fields& f) {
    f("textLabel", textLabel)("priceLabel", priceLabel)("progressor", progressor);
}

void FuelTypeLabel::OnEnable() {
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { Render(); });
    FuelType::MarketPriceChanged.Add(this, &FuelTypeLabel::OnFuelChanged);
    FuelCistern::FillAmountChanged.Add(this, &FuelTypeLabel::OnFuelChanged);
}

// Mirrors OnEnable. The language handler is a lambda, so it is removed by its token, the others by
// object and method.
void FuelTypeLabel::OnDisable() {
    LocalizationService::SelectedLocaleChanged().Remove(localeToken_);
    FuelType::MarketPriceChanged.Remove(this, &FuelTypeLabel::OnFuelChanged);
    FuelCistern::FillAmountChanged.Remove(this, &FuelTypeLabel::OnFuelChanged);
}

void FuelTypeLabel::OnFuelChanged(const game::FuelType* fuel) {
    if (fuel == fuelType_) Render();
}

void FuelTypeLabel::Init(const game::FuelType* fuel) {
    fuelType_ = fuel;
    // The price label keeps this action and may outlive this component, so the lambda holds a
    // reference it can check instead of a bare this.
    if (priceLabel)
        priceLabel->OverridenOnInteractionAction = [self = engine::Ref<FuelTypeLabel>(this)] {
            if (self) self->OnPriceLabelClick();
        };
    Render();
}

void FuelTypeLabel::OnPriceLabelClick() {
    if (GameManager* gm = GameManager::Instance(); gm && fuelType_) gm->ShowPriceChangeLabel(fuelType_);
}

// Each part is optional. Without a cistern for the fuel the bar is left at its last value, while
// the name and price are still drawn.
void FuelTypeLabel::Render() {
    if (!fuelType_) return;
    if (textLabel) textLabel->SetText(fuelType_->LocalizedName());
    if (priceLabel) priceLabel->UpdatePrice(fuelType_->MyStorePrice());
    const CisternsManager* cisterns = CisternsManager::Instance();
    const FuelCistern* cistern = cisterns ? cisterns->FindCisternWithFuelType(fuelType_) : nullptr;
    if (progressor && cistern) progressor->UpdateValue(cistern->fillRatio());
}

// ---- a line of the price sign -----------------------------------------------------------------------

void FuelPriceBannerElement::Configure(engine::Fields& f) {
    f("fuelNameLabel", fuelNameLabel)("fuelPriceLabel", fuelPriceLabel);
    ReadAssetId(f, "fuelType", fuelType, gameObject()->name());
}

// The first draw waits for this event, not for Awake.
void FuelPriceBannerElement::Awake() { GameManager::PostInitialized.Add(this, &FuelPriceBannerElement::Init); }

void FuelPriceBannerElement::OnDestroy() {
    GameManager::PostInitialized.Remove(this, &FuelPriceBannerElement::Init);
    FuelType::MarketPriceChanged.Remove(this, &FuelPriceBannerElement::OnFuelChanged);
    FuelSupplyManager::NewCisternUnlocked.Remove(this, &FuelPriceBannerElement::OnFuelChanged);
    LocalizationService::SelectedLocaleChanged().Remove(localeToken_);
}

// Every call redraws, but only the first one subscribes. A second subscription would overwrite
// localeToken_, and the earlier language handler could no longer be removed by it.
void FuelPriceBannerElement::Init() {
    Render();
    if (live_) return;
    live_ = true;
    FuelType::MarketPriceChanged.Add(this, &FuelPriceBannerElement::OnFuelChanged);
    FuelSupplyManager::NewCisternUnlocked.Add(this, &FuelPriceBannerElement::OnFuelChanged);
    // Only the name depends on the language, so the price and the name's visibility are left as
    // Render last set them.
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add(this, [this](const std::string&) { RenderName(); });
}

void FuelPriceBannerElement::OnFuelChanged(const game::FuelType* fuel) {
    if (fuel == fuelType) Render();
}

// A price text of "2.99" has four characters, so four dim zeros go before it and the sign reads
// 00002.99, as wide as the placeholder. A text of eight characters or more comes back uncut.
std::string FuelPriceBannerElement::PriceText(float storePrice) {
    const std::string price = FormatGeneral(storePrice);
    if (price.size() >= kPriceWidth) return price;
    return "<color=#88888811>" + std::string(kPriceWidth - price.size(), '0') + "</color>" + price;
}

void FuelPriceBannerElement::RenderName() {
    if (fuelNameLabel && fuelType) fuelNameLabel->SetText(fuelType->LocalizedName());
}

// A missing fuel or cistern manager counts as not in use. The name is then hidden, while the price
// label stays and shows the dim placeholder.
void FuelPriceBannerElement::Render() {
    const CisternsManager* cisterns = CisternsManager::Instance();
    const bool inUse = fuelType && cisterns && cisterns->IsCisternActive(fuelType);
    if (fuelNameLabel) fuelNameLabel->gameObject()->SetActive(inUse);
    if (!inUse) {
        if (fuelPriceLabel) fuelPriceLabel->SetText(kDimPlaceholder);
        return;
    }
    RenderName();
    if (fuelPriceLabel) fuelPriceLabel->SetText(PriceText(fuelType->MyStorePrice()));
}

// ---- a fuel's name ----------------------------------------------------------------------------------

void FuelTypeText::Configure(engine::Fields& f) {
    f("label", label);
    ReadAssetId(f, "fuelType", fuelType, gameObject()->name());
}

// Draws before listening, because the language may have changed while the component was disabled
// and not subscribed.
void FuelTypeText::OnEnable() {
    Render();
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { Render(); });
}

void FuelTypeText::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

void FuelTypeText::Render() {
    if (label && fuelType) label->SetText(fuelType->LocalizedName());
}

}  // namespace game
