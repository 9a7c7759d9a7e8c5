/*
 * Indexes the goods of the licence list by id, unlocks licences, spawns product units and runs the
 * cart from first add to purchase. AwakeSingleton fills productMap from LicensedProducts, so
 * lookups by id find nothing before it has run, and it installs the unlock handler that routes
 * licence purchases through UnlockLicense. A purchase goes from AddToCart into the StoreCart, then
 * BuyCurrentCart takes the money, has the cart pass its lines to OrdersManager and starts an empty
 * cart. The shop screen is told of each of these changes when it exists.
 */
#include "game/store/orders/ProductManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/flow/GameManager.h"
#include "game/save/CartEntry.h"
#include "game/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ProductStoreView.h"
#include "game/ui/shop/ShopScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ProductManager)

using engine::Log;

ProductManager::ProductManager() : LicensedProducts(Catalogue::Main().Licenses()) {}
// Defined here because the header only forward-declares StoreCart, and the unique_ptr needs the
// complete type to delete the cart.
ProductManager::~ProductManager() = default;

void ProductManager::Configure(engine::Fields& f) {
    // Without the field the constructor's full list stays. With it the list is replaced, so an
    // empty array leaves no licences at all.
    if (!f.Has("LicensedProducts")) return;
    std::vector<int> ids;
    f("LicensedProducts", ids);
    LicensedProducts.clear();
    for (int id : ids) {
        if (const ProductLicenseData* l = Catalogue::Main().GetLicense(id)) LicensedProducts.push_back(l);
        else Log::Error("product manager: no licence {} in the catalogue", id);
    }
}

void ProductManager::AwakeSingleton() {
    for (const ProductLicenseData* license : LicensedProducts) {
        for (const GeneralProduct* p : license->LicensedProducts()) {
            const auto* pd = dynamic_cast<const ProductData*>(p);
            // The cast also gives null for a null entry, which is why the log tests p again.
            if (!pd) {
                Log::Error("licence {} lists {}, which is not goods", license->AssetName(),
                           p ? p->AssetName() : "nothing");
                continue;
            }
            // The first entry for an id wins, so goods listed by two licences are registered once.
            // The cooked form is added too, so a saved id of it resolves even when no licence
            // lists it.
            productMap.try_emplace(pd->ProductId(), pd);
            if (const ProductData* cooked = pd->CookingProduct()) productMap.try_emplace(cooked->ProductId(), cooked);
        }
    }
    CheckBoxModels();
    // The handler can be called when this manager is gone. It then only marks the licence
    // unlocked, with no shop refresh and no event.
    ProductLicenseData::SetUnlockHandler([self = engine::Ref<ProductManager>(this)](const ProductLicenseData& l) {
        if (self) self->UnlockLicense(&l);
        else l.SetUnlocked();
    });
}

// A box holds one unit per spot, so goods whose box number is above the spots of their
// box model would be paid for in full and arrive short.
void ProductManager::CheckBoxModels() const {
    for (const ProductLicenseData* license : LicensedProducts) {
        for (const GeneralProduct* p : license->LicensedProducts()) {
            const nlohmann::json* model = p ? p->CardboxModel().data() : nullptr;
            if (!model) continue;
            // A model without a spots array counts as zero spots and is reported for any goods
            // with units in a box. 12 units against 8 spots are logged, and neither number is
            // changed.
            size_t spots = 0;
            for (const auto& c : model->value("components", nlohmann::json::array()))
                if (c.contains("spots") && c["spots"].is_array()) spots = c["spots"].size();
            if (static_cast<size_t>(p->AmountInBox()) > spots)
                Log::Error("product {}: {} units a box, but its box {} has {} spots", p->AssetName(), p->AmountInBox(),
                           p->CardboxModel().name(), spots);
        }
    }
}

void ProductManager::OnDestroy() {
    // A manager that is not the current instance leaves the handler alone, since it may belong to
    // the living one.
    if (Instance() == this) ProductLicenseData::SetUnlockHandler({});
}

const ProductData* ProductManager::GetProductData(int id) const {
    const auto it = productMap.find(id);
    return it == productMap.end() ? nullptr : it->second;
}

std::vector<const ProductData*> ProductManager::GetAllProducts() const {
    std::vector<const ProductData*> all;
    for (const ProductLicenseData* license : LicensedProducts) {
        for (const GeneralProduct* p : license->LicensedProducts()) {
            const auto* pd = dynamic_cast<const ProductData*>(p);
            if (!pd) continue;
            // The sort in GetProductsSorted reads this link, so it must be set on each product
            // before the comparison runs.
            pd->SetProductLicense(license);
            all.push_back(pd);
        }
    }
    return all;
}

const std::vector<const ProductData*>& ProductManager::GetProductsSorted() {
    std::vector<const ProductData*> all = GetAllProducts();
    if (!productSorted) {
        // Equal levels keep the licence order: levels 3, 1, 3 for A, B, C give B, A, C. Goods
        // listed under level 1 and later under level 5 appear twice, both at 5, because the last
        // link counts.
        std::stable_sort(all.begin(), all.end(), [](const ProductData* a, const ProductData* b) {
            return a->ProductLicense()->RequiredStoreLevel() < b->ProductLicense()->RequiredStoreLevel();
        });
        productSorted = std::move(all);
    }
    return *productSorted;
}

void ProductManager::UnlockLicense(const ProductLicenseData* pd) {
    if (!pd) return;
    // Unlocking comes first, so the shop views and the listeners below already see the licence as
    // open. No money is taken here.
    pd->SetUnlocked();
    std::vector<const ProductData*> products;
    for (const GeneralProduct* p : pd->LicensedProducts())
        if (const auto* product = dynamic_cast<const ProductData*>(p)) products.push_back(product);
    GameManager* gm = GameManager::Instance();
    if (ShopScreen* shop = gm && gm->mainUIManager ? gm->mainUIManager->ShopScreen.get() : nullptr) {
        shop->RefreshStoreProducts(products);
        shop->RefreshVehiclesProducts(products);
        shop->RefreshFurnitureProducts();
    }
    if (OnNewLicenseBought) OnNewLicenseBought.Raise(pd);
}

ShopProduct* ProductManager::SpawnProduct(const ProductData* baseProduct) {
    if (!baseProduct) return nullptr;
    const engine::Prefab& model = baseProduct->ProductModel();
    Log::Info("{}", model.name());
    engine::Scene* scene = gameObject()->scene();
    engine::GameObject* copy = model ? scene->Instantiate(model) : nullptr;
    ShopProduct* unit = copy ? copy->GetComponent<ShopProduct>() : nullptr;
    if (!unit) {
        Log::Error("product {}: its model {} makes no unit", baseProduct->AssetName(), baseProduct->ProductModelName());
        // A copy without a ShopProduct is destroyed, or it would stay in the scene with no one
        // owning it.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    unit->SetProductData(baseProduct);
    return unit;
}

// ---- the cart -------------------------------------------------------------------------------------

void ProductManager::InitCart() { cart = std::make_unique<StoreCart>(); }

bool ProductManager::AddToCart(const GeneralProduct* product, int amount) {
    if (!product || !product->IsUnlocked()) {
        Log::Warning("{} is locked and cannot be ordered", product ? product->AssetName() : "nothing");
        return false;
    }
    if (!cart) InitCart();
    // The amount may be negative to take boxes out; the cart keeps the line within its limits.
    cart->AddToCart(product, amount);
    UpdateCartValue();
    return true;
}

bool ProductManager::CanBuyCurrentCart() const {
    DataSaver* saver = DataSaver::Instance();
    // The queue must exist before money is taken, or the goods would be paid for and never
    // delivered. The count is of boxes, so lines at zero do not make a cart buyable. A price equal
    // to the balance passes.
    return cart && saver && OrdersManager::Instance() && cart->GetProductsCount() > 0 &&
           cart->GetPrice() <= saver->GetDollars();
}

bool ProductManager::BuyCurrentCart() {
    if (!CanBuyCurrentCart()) return false;
    // The money and the order reach the disk in one save, or neither does: a kill between
    // two saves must not leave the money paid and no goods coming.
    const DataSaver::SaveBatch oneSave(DataSaver::Instance());
    // The price is read before ConfirmNewOrders, which empties the lines and would leave a total
    // of zero.
    if (GameManager* gm = GameManager::Instance()) gm->DecreaseDollars(cart->GetPrice());
    else DataSaver::Instance()->DecreaseDollars(cart->GetPrice());
    cart->ConfirmNewOrders();
    ClearCurrentCart();
    return true;
}

// The old StoreCart is destroyed and a new one made, so a pointer taken from GetStoreCart earlier
// must be fetched again.
void ProductManager::ClearCurrentCart() {
    InitCart();
    UpdateCartValue();
}

void ProductManager::UpdateCartValue() const {
    GameManager* gm = GameManager::Instance();
    ShopScreen* shop = gm && gm->mainUIManager ? gm->mainUIManager->ShopScreen.get() : nullptr;
    if (shop && shop->ProductStoreView && cart) shop->ProductStoreView->UpdateCartValue(*cart);
}

}  // namespace game
