/*
 * Edits the store price of one item, which may be of four kinds, by turning each kind into the
 * same ItemValues record. Init picks the item, InitWith fills the labels and the slider, and each
 * slider change goes through ValueChangeCheck to rewrite the price, surcharge and profit. The
 * Price label is the source of the entered price: GetInputPrice reads it back, so UpdatePrice has
 * to run before UpdateProfit. ConfirmPrice takes the surcharge, stores the price in the item and
 * returns to the game display.
 */
#include "game/ui/screens/EditPriceScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/ProductData.h"
#include "game/scene/ScaledObject.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/store/premises/Environment.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/screens/ScreenPresses.h"

namespace game {

namespace {
void PlayClick() {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::CLICK);
}
void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
// The default number format: the shortest text that reads back as the same value.
std::string DefaultNumber(float value) { return fmt::format("{}", value); }
}  // namespace

void EditPriceScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("Price", Price)("CostLabel", CostLabel)("Cost", Cost)("MarketPrice", MarketPrice)("Profit", Profit)(
        "ProductName", ProductName)("PremiumPrice", PremiumPrice)("ProductImage", ProductImage)("ToChange", ToChange)(
        "Slider", Slider)("minValue", minValue)("maxValue", maxValue)("IncreaseButton", IncreaseButton)(
        "DecreaseButton", DecreaseButton)("ConfirmButton", ConfirmButton);
}

void EditPriceScreen::Awake() {
    BaseUIScreen::Awake();
    if (IncreaseButton) IncreaseButton->onClick.Add(this, [this] { OnIncreaseClick(); });
    if (DecreaseButton) DecreaseButton->onClick.Add(this, [this] { OnDecreaseClick(); });
    if (ConfirmButton) ConfirmButton->onClick.Add(this, [this] { ConfirmPrice(); });
}

void EditPriceScreen::Start() {
    if (Slider) Slider->onValueChanged.Add(this, [this](float) { ValueChangeCheck(); });
}

// ---- the kinds of item --------------------------------------------------------------------------

EditPriceScreen::ItemValues EditPriceScreen::ValuesOf(const ProductData& item) {
    ItemValues v;
    v.name = LocalizationManager::GetLocalizedString(item.ProductClassName());
    v.isProduct = true;
    v.cost = item.GetPrice();
    v.market = item.MarketPrice();
    // With a factor of 2 and a market price of 3.50 the slider ends at 7.00.
    v.maxValue = item.MaxPriceFactor() * item.MarketPrice();
    v.premiumFactor = item.PremiumPriceFactor();
    v.multiplier = item.PremiumCountFactor();
    v.current = item.MyStorePrice();
    v.sprite = item.ProductSprite();
    return v;
}

EditPriceScreen::ItemValues EditPriceScreen::ValuesOf(const WashingData& item) {
    // The cast picks the product overload; without it the function would call itself without end.
    // A washing programme keeps the product's prices and sprite, but shows no name and no cost
    // line and has a multiplier of 1.
    ItemValues v = ValuesOf(static_cast<const ProductData&>(item));
    v.name.clear();
    v.isProduct = false;
    v.multiplier = 1;
    return v;
}

EditPriceScreen::ItemValues EditPriceScreen::ValuesOf(const GymMachineData& item) {
    ItemValues v;
    v.name = LocalizationManager::GetLocalizedString(item.GetName());
    // Makes UpdatePrice set the surcharge to 0, whatever the premium factor and multiplier below
    // say.
    v.storesPrice = false;
    v.cost = item.UsePrice();
    v.market = item.MarketUsePrice();
    v.maxValue = GymMachineData::MaxPriceFactor * item.MarketUsePrice();
    v.premiumFactor = item.PremiumPriceFactor();
    v.multiplier = item.ExtraPremiumPriceChangePriceMultiplier();
    v.current = item.MyStorePrice();
    v.sprite = item.ProductSprite();
    return v;
}

EditPriceScreen::ItemValues EditPriceScreen::ValuesOf(const FuelType& item) {
    ItemValues v;
    v.name = item.LocalizedName();
    v.storesPrice = false;
    v.cost = item.GetPrice();
    v.market = item.MarketPrice();
    // At most half over the market price: 2.00 on the market allows up to 3.00.
    v.maxValue = 1.5f * item.MarketPrice();
    v.premiumFactor = item.PremiumPriceFactor();
    v.multiplier = 1;
    v.current = item.MyStorePrice();
    v.sprite = item.ProductSprite();
    return v;
}

// Builds the values from the item anew at each call, so callers see its present prices. No value
// means that no item is open.
std::optional<EditPriceScreen::ItemValues> EditPriceScreen::Edited() const {
    if (editedWashingData) return ValuesOf(*editedWashingData);
    if (editedProduct) return ValuesOf(*editedProduct);
    if (editedGymMachine) return ValuesOf(*editedGymMachine);
    if (editedFuelType) return ValuesOf(*editedFuelType);
    return std::nullopt;
}

// ---- opening ------------------------------------------------------------------------------------

void EditPriceScreen::Init(const ProductData* item) { Edit(item, nullptr, nullptr, nullptr); }
void EditPriceScreen::Init(const WashingData* item) { Edit(nullptr, item, nullptr, nullptr); }
void EditPriceScreen::Init(const GymMachineData* item) { Edit(nullptr, nullptr, item, nullptr); }
void EditPriceScreen::Init(const FuelType* item) { Edit(nullptr, nullptr, nullptr, item); }

void EditPriceScreen::Edit(const ProductData* product, const WashingData* washing, const GymMachineData* gym,
                           const FuelType* fuel) {
    // All four pointers are written, so opening one kind of item closes the others. The items are
    // not owned: they must live as long as they are set here, since Edited and StoreEditedPrice
    // dereference them later.
    editedProduct = product;
    editedWashingData = washing;
    editedGymMachine = gym;
    editedFuelType = fuel;
    // An editor opened for nothing must not charge what the item before it cost.
    premiumValue = 0;
    if (const std::optional<ItemValues> values = Edited()) InitWith(*values);
}

void EditPriceScreen::InitWith(const ItemValues& values) {
    SetText(ProductName, values.name);
    SetText(Cost, "$" + DefaultNumber(values.cost));
    SetText(MarketPrice, LocalizedText::ToUpper(LocalizationManager::GetLocalizedString("UI_MARKET_PRICE")) + " $" +
                             DefaultNumber(values.market));
    // Looked up on the label's own object at each opening; when there is none, SetPulse does
    // nothing.
    scaled = MarketPrice ? MarketPrice->gameObject()->GetComponent<ScaledObject>() : nullptr;
    SetPulse(true);
    if (ProductImage) ProductImage->sprite = values.sprite;

    // Guards the division below; PremiumFor makes the same test and answers 0.
    const bool marketKnown = values.market > 0;
    if (!marketKnown)
        engine::Log::Error("market price {} of {} is not above 0: no surcharge, the slider keeps its minimum",
                           values.market, values.name);
    // A maximum below the minimum would turn the slider's range round.
    maxValue = std::max(values.maxValue, minValue);
    // An item already priced above the premium limit takes its own price as the reference, so
    // confirming it unchanged costs nothing. With a market price of 2, a premium factor of 1.5 and
    // a current price of 4, the limit is 3, the reference becomes 4 / 2 = 2, and only prices above
    // 4.00 are charged.
    referencePriceFactor = values.premiumFactor;
    if (marketKnown && values.current > values.premiumFactor * values.market)
        referencePriceFactor = values.current / values.market;

    // The range and the reference factor must be set by now, because a slider change can already
    // run UpdatePrice.
    UpdateSlider(values.current);
    // Called directly as well, because nothing listens to the slider before Start. The profit
    // comes second, as it reads the label that this line writes.
    UpdatePrice(values.market, values.multiplier);
    UpdateProfit(values.cost);
    if (CostLabel) CostLabel->gameObject()->SetActive(values.isProduct);
    if (Cost) Cost->gameObject()->SetActive(values.isProduct);
}

void EditPriceScreen::Show() {
    BaseUIScreen::Show();
    // Hide stops the pulse, so a screen shown again with its item still set has to start it anew.
    if (Edited()) SetPulse(true);
}

void EditPriceScreen::Hide() {
    BaseUIScreen::Hide();
    SetPulse(false);
}

void EditPriceScreen::SetPulse(bool on) {
    if (scaled) scaled->SetScaling(on);
}

// ---- the price ----------------------------------------------------------------------------------

std::string EditPriceScreen::FormatPrice(float value) {
    // Holds the longest finite float: a dollar sign, a minus, 39 digits, the point, two decimals
    // and the closing zero make 45 characters.
    char buf[48];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(value));
    return buf;
}

// Costs one unit as soon as the price passes the reference, and one more for each further 0.50 at
// a multiplier of 1. With a market price of 2.00 and a factor of 1.5 the reference is 3.00: a
// price of 3.00 costs 0, 3.01 costs floor(0.02) + 1 = 1, and 3.50 costs floor(1.0) + 1 = 2.
int EditPriceScreen::PremiumFor(float shownPrice, float market, float referenceFactor, float multiplier) {
    // Written as a negation so that a NaN market price gives 0 too.
    if (!(market > 0)) return 0;
    // In whole cents' precision: a shown 2.50 against a reference of exactly 2.50 is not
    // above it, whatever float noise the product of factor and market carries.
    constexpr double tolerance = 1e-6;
    const double over = static_cast<double>(shownPrice) - static_cast<double>(referenceFactor) * market;
    if (over <= tolerance) return 0;
    // The tolerance lifts a product that float noise left just under a whole number, such as
    // 0.9999999, so that the next unit starts exactly on its step.
    return static_cast<int>(std::floor(over * 2.0 * multiplier + tolerance)) + 1;
}

void EditPriceScreen::UpdateSlider(float value) {
    if (!Slider) return;
    // The range goes in before the value, so that the value meets this item's limits and not those
    // of the item before.
    Slider->SetMinValue(minValue);
    Slider->SetMaxValue(maxValue);
    Slider->SetValue(value);
}

void EditPriceScreen::UpdatePrice(float marketPrice, float multiplier) {
    const float v = Slider ? Slider->value() : 0.f;
    SetText(Price, FormatPrice(v));
    const std::optional<ItemValues> item = Edited();
    // A price that is not kept costs nothing.
    premiumValue =
        item && !item->storesPrice ? 0 : PremiumFor(GetInputPrice(), marketPrice, referencePriceFactor, multiplier);
    SetText(PremiumPrice, "<sprite index=1> " + std::to_string(premiumValue));
}

void EditPriceScreen::UpdateProfit(float cost) {
    const std::optional<ItemValues> item = Edited();
    if (!item) return;
    // Taken from the Price label, so a call before UpdatePrice would give the profit of the
    // previous price. A product priced 1.20 that costs 1.50 shows $-0.30; for other items the
    // whole price counts as profit.
    const float p = GetInputPrice();
    SetText(Profit, FormatPrice(item->isProduct ? p - cost : p));
}

void EditPriceScreen::ValueChangeCheck() {
    const std::optional<ItemValues> item = Edited();
    if (!item) return;
    UpdatePrice(item->market, item->multiplier);
    UpdateProfit(item->cost);
}

// Drops the dollar sign and parses the shown text. The raw slider value serves only when the label
// is missing or its text does not parse.
float EditPriceScreen::GetInputPrice() const {
    std::string_view text = Price ? std::string_view(Price->text()) : std::string_view();
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    if (const std::optional<float> v = DataSaver::ParsePrice(text)) return *v;
    return Slider ? Slider->value() : 0.f;
}

// Steps from the shown price, so a hidden fraction does not carry over: 2.504 is shown as 2.50 and
// goes to 2.51. The labels follow through the slider's change handler.
void EditPriceScreen::OnIncreaseClick() { UpdateSlider(GetInputPrice() + 0.01f); }

void EditPriceScreen::OnDecreaseClick() { UpdateSlider(GetInputPrice() - 0.01f); }

void EditPriceScreen::ConfirmPrice() {
    if (IsClosing(*this)) return;
    GameManager* gm = GameManager::Instance();
    if (premiumValue != 0) {
        // A surcharge that cannot be paid leaves the editor open and the item's price unchanged.
        // Without a game manager only a price free of surcharge gets past this point.
        if (!gm || !gm->HasEnoughPremium(premiumValue)) {
            if (gm) gm->ShowErrorMessage(notEnoughPremiumError, false, errorSeconds);
            PlayClick();
            return;
        }
        // The game manager is not null here, as the branch above has returned in that case.
        if (premiumValue > 0) gm->DecreasePremium(premiumValue);
    }
    SetPulse(false);
    StoreEditedPrice(GetInputPrice());
    if (gm) gm->ShowInGame();
    PlayClick();
}

void EditPriceScreen::StoreEditedPrice(float price) {
    // Tests the kinds in the same order as Edited, so the item that was shown is the one that is
    // stored.
    if (editedWashingData) {
        editedWashingData->SetMyStorePrice(price);
    } else if (editedProduct) {
        editedProduct->SetMyStorePrice(price);
        // Only goods are passed on to the environment, with the price read back from the item
        // after it was set.
        if (Environment* env = Environment::Instance()) env->UpdatePrices(editedProduct, editedProduct->MyStorePrice());
    } else if (editedGymMachine) {
        editedGymMachine->SetMyStorePrice(price);
    } else if (editedFuelType) {
        editedFuelType->SetMyStorePrice(price);
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::EditPriceScreen)
