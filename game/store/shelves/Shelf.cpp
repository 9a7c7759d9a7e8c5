#include "game/store/shelves/Shelf.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/ProductData.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Shelf)

void Shelf::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("productPricePosition", productPricePosition)("cupboard", cupboard);
}

game::Cupboard* Shelf::Cupboard() {
    if (!cupboard) cupboard = gameObject()->GetComponentInParent<game::Cupboard>(true);
    return cupboard.get();
}

void Shelf::Prune() {
    std::erase_if(products, [](const engine::Ref<ShopProduct>& p) { return !p; });
}

bool Shelf::HasProducts() const {
    return std::any_of(products.begin(), products.end(), [](const auto& p) { return static_cast<bool>(p); });
}

bool Shelf::HasProductsToBuy() const {
    return HasProducts() && currentProductType && currentProductType->HasAvailablePrice();
}

std::vector<ShopProduct*> Shelf::Products() const {
    std::vector<ShopProduct*> out;
    for (const auto& p : products)
        if (p) out.push_back(p.get());
    return out;
}

void Shelf::AddProduct(ShopProduct* unit, engine::GameObject* /*spot*/, bool notify, bool save) {
    if (!unit) return;
    Prune();
    if (products.empty()) {
        currentProductType = unit->GetProductData();
        ShowPrice(currentProductType, save);
    }
    products.emplace_back(unit);
    if (notify) OnPlaceProduct.Raise(this);
    if (save)
        if (game::Cupboard* c = Cupboard()) c->NotifyChanged(false);
}

void Shelf::ShowPrice(const ProductData* pd, bool fromPlayerBox) {
    if (!pd || !pd->NeedPriceLabel()) return;
    Environment* env = Environment::Instance();
    if (!priceLabel && env) {
        PriceLabel* label = env->CreatePrice();
        if (!label) return;
        engine::Transform* at = productPricePosition ? productPricePosition->transform() : transform();
        label->transform()->SetPosition(at->position());
        label->transform()->SetParent(at, true);
        label->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        label->Init(this);
        env->AddPriceLabel(pd, label);
        priceLabel = label;
        // The player's hands are full while placing from a box; labels answer taps only
        // once they are empty again.
        if (fromPlayerBox) label->SetColliderEnabled(false);
    }
    if (!priceLabel) return;
    if (!priceLabel->gameObject()->activeSelf()) priceLabel->gameObject()->SetActive(true);
    priceLabel->UpdatePrice(pd->MyStorePrice());
}

ShopProduct* Shelf::RemoveLastProduct() {
    Prune();
    if (products.empty()) return nullptr;
    ShopProduct* last = products.back().get();
    products.pop_back();
    ClearIfEmpty();
    if (game::Cupboard* c = Cupboard()) c->NotifyChanged(false);
    return last;
}

void Shelf::RemoveProduct(ShopProduct* unit) {
    std::erase_if(products, [unit](const engine::Ref<ShopProduct>& p) { return !p || p.get() == unit; });
    ClearIfEmpty();
    if (game::Cupboard* c = Cupboard()) c->NotifyChanged(false);
}

void Shelf::ClearIfEmpty() {
    if (!products.empty()) return;
    if (priceLabel) {
        if (Environment* env = Environment::Instance()) env->RemovePriceLabel(currentProductType, priceLabel.get());
        engine::Destroy(priceLabel->gameObject());
    }
    priceLabel = nullptr;
    currentProductType = nullptr;
}

}  // namespace game
