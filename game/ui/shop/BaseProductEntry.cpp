/*
 * Fills catalogue cards from the product they are bound to and turns their button presses into
 * amount changes and cart requests. Init stores the product and calls UpdateData, which asks
 * whether it is unlocked and passes the answer to the virtual ShowLocked; an unlocked card goes on
 * to the virtual UpdateCurrentProductData, so subclasses can extend either step. A language change
 * runs UpdateData again. The plus and minus handlers, the total price and AddToCart share
 * currentAmount, which a refill sets back to 1.
 */
#include "game/ui/shop/BaseProductEntry.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/LicenseData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/save/CartEntry.h"
#include "game/store/orders/ProductManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/ui/CurrencyCounters.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::BaseProductEntry)
ENGINE_REGISTER_COMPONENT(game::ProductEntry)
ENGINE_REGISTER_COMPONENT(game::FurnitureEntry)

using engine::ui::Text;

namespace {
void SetText(const engine::Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string Dollars(float value) { return "$" + CurrencyCounters::FormatMoney(value); }

// Until the game has pictures of its products, an icon is a tile in a colour of the
// product's own with its initials on it.
void ShowIcon(engine::ui::Image& image, const GeneralProduct& product, const std::string& name) {
    image.sprite = product.ProductSprite();
    Text* initials = image.gameObject()->GetComponentInChildren<Text>(true);
    if (!image.sprite.empty()) {
        image.color = engine::Color::White();
        // Initials left from an earlier fill would otherwise stay on top of the picture.
        if (initials) initials->SetText("");
        return;
    }
    static constexpr std::array<engine::Color, 8> kTiles = {
        engine::Color(0.86f, 0.36f, 0.30f, 1), engine::Color(0.93f, 0.62f, 0.22f, 1),
        engine::Color(0.35f, 0.66f, 0.36f, 1), engine::Color(0.22f, 0.58f, 0.78f, 1),
        engine::Color(0.52f, 0.40f, 0.74f, 1), engine::Color(0.80f, 0.38f, 0.60f, 1),
        engine::Color(0.30f, 0.62f, 0.60f, 1), engine::Color(0.62f, 0.52f, 0.34f, 1)};
    // The colour depends on the id alone, so a product keeps its tile across refills: id 19 gives
    // 19 % 8 = 3, the fourth colour.
    image.color = kTiles[static_cast<size_t>(product.ProductId()) % kTiles.size()];
    if (!initials) return;
    std::string letters;
    bool start = true;
    // Takes the first character of up to two words, split at spaces and hyphens: "orange juice"
    // gives "OJ". A word that starts with a non-ASCII byte adds no letter, because one byte of a
    // multi-byte character is not valid text by itself; "Éclair bar" in UTF-8 gives "B".
    for (const char c : name) {
        if (c == ' ' || c == '-') {
            start = true;
        } else if (start && letters.size() < 2 && static_cast<unsigned char>(c) < 0x80) {
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            start = false;
        } else {
            start = false;
        }
    }
    initials->SetText(letters);
}
}  // namespace

void BaseProductEntry::Configure(engine::Fields& f) {
    f("ProductName", ProductName)("UnitPrice", UnitPrice)("CurrentAmount", CurrentAmount)("TotalPrice", TotalPrice)(
        "ProductImage", ProductImage)("PlusButton", PlusButton)("MinusButton", MinusButton)("AddButton", AddButton);
}

void BaseProductEntry::Awake() {
    if (PlusButton) plusToken_ = PlusButton->onClick.Add([this] { OnPlus(); });
    if (MinusButton) minusToken_ = MinusButton->onClick.Add([this] { OnMinus(); });
    // AddToCart is virtual, so a press on a subclass card runs the override. The three handlers
    // capture this, which is why OnDestroy removes them by their tokens.
    if (AddButton) addToken_ = AddButton->onClick.Add([this] { AddToCart(); });
}

void BaseProductEntry::OnDestroy() {
    if (PlusButton) PlusButton->onClick.Remove(plusToken_);
    if (MinusButton) MinusButton->onClick.Remove(minusToken_);
    if (AddButton) AddButton->onClick.Remove(addToken_);
}

void BaseProductEntry::OnEnable() {
    // The card hears language changes only while enabled; OnDisable must remove the handler, since
    // it captures this.
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string& l) { LocaleChanged(l); });
}

void BaseProductEntry::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

void BaseProductEntry::Init(const GeneralProduct* product) {
    currentProduct = product;
    UpdateData();
}

void BaseProductEntry::UpdateData() {
    if (currentProduct) ShowLocked(!currentProduct->IsUnlocked());
}

// A locked card keeps the labels and currentAmount it had. The overrides for goods and furniture
// call this first and then switch their lock view.
void BaseProductEntry::ShowLocked(bool flag) {
    if (!flag) UpdateCurrentProductData();
}

void BaseProductEntry::UpdateCurrentProductData() {
    if (!currentProduct) return;
    SetText(UnitPrice, Dollars(currentProduct->GetPrice()));
    const std::string name = LocalizationManager::GetLocalizedString(currentProduct->GetName());
    SetText(ProductName, name);
    // Must come before UpdatePrice and UpdateAmount, which both read it.
    currentAmount = 1;
    if (ProductImage) ShowIcon(*ProductImage, *currentProduct, name);
    UpdatePrice();
    UpdateAmount();
}

void BaseProductEntry::LocaleChanged(const std::string&) { UpdateData(); }

void BaseProductEntry::UpdatePrice() {
    // The total counts boxes, not units: with a box price of 12 and 3 boxes chosen the value is
    // 36, while the UnitPrice label takes GetPrice().
    if (currentProduct) SetText(TotalPrice, Dollars(currentProduct->GetBoxPrice() * static_cast<float>(currentAmount)));
}

void BaseProductEntry::UpdateAmount() { SetText(CurrentAmount, std::to_string(currentAmount)); }

void BaseProductEntry::OnPlus() {
    // At the maximum the press leaves the amount alone but still clicks.
    if (currentAmount < CartEntry::MaxAmount) ++currentAmount;
    UpdatePrice();
    UpdateAmount();
    PlayShopClip(UIClipType::CLICK);
}

void BaseProductEntry::OnMinus() {
    // The amount stops at 0, not 1, so a card can stand at no boxes with a total of zero.
    if (currentAmount > 0) {
        --currentAmount;
        UpdatePrice();
        UpdateAmount();
    }
    PlayShopClip(UIClipType::CLICK);
}

void BaseProductEntry::AddToCart() {
    engine::Log::Info("Adding to cart! {}", currentAmount);
    ProductManager* catalogue = ProductManager::Instance();
    // A locked card shows its lock over the buttons, but a press must not get past it.
    if (!catalogue || !catalogue->AddToCart(currentProduct, currentAmount)) {
        PlayShopClip(UIClipType::WRONG);
        return;
    }
    PlayShopClip(UIClipType::CLICK);
}

// The text is written only while locking. A product of another kind, or one without a licence,
// leaves the old text in place. The licence number is shown one higher than its id, so id 2 reads
// as 3.
void BaseProductEntry::ShowLockView(engine::GameObject* lockedView, Text* lockedInfo, bool flag) const {
    if (lockedView) lockedView->SetActive(flag);
    if (!flag || !lockedInfo) return;
    const LicenseData* license = nullptr;
    if (const auto* pd = dynamic_cast<const ProductData*>(currentProduct)) license = pd->ProductLicense();
    else if (const auto* fd = dynamic_cast<const game::FurnitureData*>(currentProduct)) license = fd->ProductLicense();
    if (license)
        lockedInfo->SetText(LocalizationManager::GetLocalizedString(license->GetRequiredLicenseLocalizationKey()) +
                            " " + std::to_string(license->LicenseStoreEntryId() + 1));
}

// ---- goods ------------------------------------------------------------------------------------

void ProductEntry::Configure(engine::Fields& f) {
    BaseProductEntry::Configure(f);
    f("ProductProducer", ProductProducer)("Display", Display)("BoxAmount", BoxAmount)("LockedView", LockedView)(
        "LockedInfo", LockedInfo);
}

void ProductEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    const auto* pd = dynamic_cast<const ProductData*>(currentProduct);
    // The base labels are already filled here; a product that is not goods just leaves the three
    // extra ones untouched.
    if (!pd) return;
    SetText(ProductProducer, pd->ProductProducerName());
    SetText(Display, pd->StorageTypeName());
    SetText(BoxAmount, std::to_string(pd->AmountInBox()));
}

void ProductEntry::ShowLocked(bool flag) {
    BaseProductEntry::ShowLocked(flag);
    ShowLockView(LockedView.get(), LockedInfo.get(), flag);
}

// ---- furniture --------------------------------------------------------------------------------

void FurnitureEntry::Configure(engine::Fields& f) {
    BaseProductEntry::Configure(f);
    f("LockedView", LockedView)("LockedInfo", LockedInfo);
}

// The class name needs the game:: prefix because this method of the same name hides it inside the
// class. The result is null when the card is unbound or its product is not furniture.
const game::FurnitureData* FurnitureEntry::FurnitureData() const {
    return dynamic_cast<const game::FurnitureData*>(currentProduct);
}

void FurnitureEntry::ShowLocked(bool flag) {
    BaseProductEntry::ShowLocked(flag);
    ShowLockView(LockedView.get(), LockedInfo.get(), flag);
}

}  // namespace game
