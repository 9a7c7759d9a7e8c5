/*
 * Shows a licence as a card with a row for each thing it opens, and sells it on the spot instead
 * of putting it in the cart. It reuses the base card's binding and refresh path, but fills the
 * card whether or not the licence is owned, and uses the locked flag to choose between the buy
 * button and the owned mark. Rows are created on the first fill and only get new text on later
 * ones. A purchase checks the conditions, unlocks, confirms the unlock and only then takes the
 * money.
 */
#include "game/ui/shop/LicenseStoreEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/LicenseData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/expansion/gym/GymMachineLicenseData.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::LicenseRowProduct)
ENGINE_REGISTER_COMPONENT(game::LicenseStoreEntry)

using engine::Log;

void LicenseRowProduct::Configure(engine::Fields& f) { f("ProductName", ProductName); }

void LicenseRowProduct::SetProduct(const std::string& producer, const std::string& product) {
    // The producer is set apart with a rich-text colour tag; the product name keeps the label's
    // own colour.
    if (ProductName) ProductName->SetText("<color=#0B6FFF>" + producer + "</color> " + product);
}

void LicenseRowProduct::SetProduct(const std::string& product) {
    if (ProductName) ProductName->SetText(product);
}

void LicenseStoreEntry::Configure(engine::Fields& f) {
    BaseProductEntry::Configure(f);
    f("ProductsParent", ProductsParent)("RowModel", RowModel)("RequiredLevel", RequiredLevel)("BuyButton", BuyButton)(
        "OwnedObject", OwnedObject);
}

void LicenseStoreEntry::Init(const GeneralProduct* product) {
    // For a product that is not a licence this leaves licenseData null, and
    // UpdateCurrentProductData and AddToCart then return at once.
    licenseData = dynamic_cast<const LicenseData*>(product);
    if (!licenseData) {
        Log::Error("{}: {} is not a licence", gameObject()->name(), product ? product->AssetName() : "nothing");
        return;
    }
    currentProduct = product;
    UpdateData();
}

// Unlike the base, this fills the card when locked too, since a locked licence is the one on offer
// and needs its price, level and rows readable.
void LicenseStoreEntry::ShowLocked(bool flag) {
    UpdateCurrentProductData();
    UpdateUnlocked(!flag);
}

void LicenseStoreEntry::UpdateCurrentProductData() {
    if (!licenseData) return;
    BaseProductEntry::UpdateCurrentProductData();
    // Must follow the base call, which writes the bare name into the same label. The number is one
    // above the id, so id 0 reads as 1; the required level below is raised by one in the same way.
    if (ProductName)
        ProductName->SetText(LocalizationManager::GetLocalizedString(licenseData->GetName()) + " " +
                             std::to_string(licenseData->LicenseStoreEntryId() + 1));
    if (RequiredLevel)
        RequiredLevel->SetText(LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL") + " " +
                               std::to_string(licenseData->RequiredStoreLevel() + 1));
    UpdateRows();
}

void LicenseStoreEntry::UpdateRows() {
    // Goods licences list their products by class, gym licences their machines, fuel-supply
    // licences their deliveries by name; the other kinds come with their features.
    const bool goods = dynamic_cast<const ProductLicenseData*>(licenseData) != nullptr;
    const bool gym = dynamic_cast<const GymMachineLicenseData*>(licenseData) != nullptr;
    const bool fuel = dynamic_cast<const FuelSupplyLicenseData*>(licenseData) != nullptr;
    if (!goods && !gym && !fuel) return;
    const auto& products = licenseData->LicensedProducts();
    for (size_t i = 0; i < products.size(); ++i) {
        std::string producer, product;
        // A product is cast only to the type that goes with the licence's kind, so one of another
        // type falls through to the final branch and gets no row.
        if (const auto* pd = goods ? dynamic_cast<const ProductData*>(products[i]) : nullptr) {
            producer = pd->ProductProducerName();
            product = LocalizationManager::GetLocalizedString(pd->ProductClassName());
        } else if (const auto* machine = gym ? dynamic_cast<const GymMachineData*>(products[i]) : nullptr) {
            producer = machine->GetProducerName();
            product = LocalizationManager::GetLocalizedString(machine->GetName());
        } else if (const auto* order = fuel ? dynamic_cast<const FuelOrderData*>(products[i]) : nullptr) {
            producer = order->GetProducerName();
            product = order->GetName();
        } else {
            continue;
        }
        // Later passes, such as the one after a language change, rewrite the existing rows;
        // instantiating again would double the list.
        if (!rowsCreated) {
            engine::GameObject* go =
                gameObject()->scene()->Instantiate(RowModel, ProductsParent ? ProductsParent->transform() : nullptr);
            LicenseRowProduct* row = go ? go->GetComponent<LicenseRowProduct>() : nullptr;
            if (!row) {
                Log::Error("{}: the row template {} has no product row", gameObject()->name(), RowModel.name());
                if (go) engine::Destroy(go);
                continue;
            }
            row->SetProduct(producer, product);
            productsRows.emplace_back(row);
            if (fuel) Log::Info("licence row {} for the delivery {}", go->name(), products[i]->AssetName());
        } else if (i < productsRows.size() && productsRows[i]) {
            productsRows[i]->SetProduct(producer, product);
        }
    }
    // Set even when a row could not be made, so a faulty template is not instantiated again at
    // each refresh.
    rowsCreated = true;
}

// Overrides the cart action of the base card, so the handler that the base Awake puts on AddButton
// buys the licence directly. A refused press plays the click first and then the wrong sound.
void LicenseStoreEntry::AddToCart() {
    if (!licenseData) return;
    Log::Info("Purchasing license: {}", licenseData->ProductId());
    PlayShopClip(UIClipType::CLICK);
    DataSaver* saver = DataSaver::Instance();
    GameManager* gm = GameManager::Instance();
    // Read once, before the unlock, so the sum checked against the player's money is the sum
    // charged.
    const float price = licenseData->GetPrice();
    // The owned mark hides the button, but a press must not buy the licence twice.
    if (!saver || !gm || licenseData->IsUnlocked() || !saver->HasEnoughMoney(price) ||
        !licenseData->HasRequiredStoreLevel()) {
        PlayShopClip(UIClipType::WRONG);
        return;
    }
    // Unlock first and charge only for what it kept: a kind whose features stand idle
    // keeps nothing, and money taken for it would be gone for good.
    licenseData->Unlock();
    if (!licenseData->IsUnlocked()) {
        Log::Warning("license {} could not be unlocked: nothing charged", licenseData->ProductId());
        PlayShopClip(UIClipType::WRONG);
        return;
    }
    Log::Info("Decreasing money for license: {}", licenseData->ProductId());
    gm->DecreaseDollars(price);
    // Only the button and the owned mark change here; the labels and rows are not refilled.
    UpdateUnlocked(true);
}

// The two objects are always set to opposite states, so a card with both shows exactly one of them
// as active.
void LicenseStoreEntry::UpdateUnlocked(bool unlocked) {
    if (BuyButton) BuyButton->SetActive(!unlocked);
    if (OwnedObject) OwnedObject->SetActive(unlocked);
}

}  // namespace game
