/*
 * Prices an order line, counts down its delivery time and converts it to and from JSON. The
 * product pointer is not saved: after from_json it is null, and GetPrice gives 0 until SetProduct
 * finds the asset by kind and id. DataSaver::LoadOrders makes that call for each entry and drops
 * those still without a product.
 */
#include "game/save/CartEntry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/GeneralProduct.h"
#include "game/catalogue/ProductData.h"
#include "game/save/RecordJson.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/orders/ProductManager.h"

namespace game {

CartEntry::CartEntry(const GeneralProduct* product_, int amount_)
    : product(product_),
      productType(dynamic_cast<const ProductData*>(product_) ? game::ProductType::StoreProduct
                                                             : game::ProductType::Furniture),
      productId(product_ ? product_->ProductId() : 0),
      amount(amount_) {}

float CartEntry::GetPrice() const { return product ? product->GetBoxPrice() * static_cast<float>(amount) : 0.f; }

bool CartEntry::DecreaseTime(float time) {
    const float left = remainingOrderTime - time;
    // The stored time never drops below 0: 5 left minus 7 gives -2, stored as 0, and the call
    // returns true. Reaching exactly 0 also counts as run out.
    remainingOrderTime = std::max(0.f, left);
    return left <= 0.f;
}

void CartEntry::SetProduct() {
    // Through the scene's catalogues when they are there, as every saved id is resolved.
    const Catalogue& catalogue = Catalogue::Main();
    // The kind must be checked first, because the id alone does not say which catalogue to search.
    if (productType == game::ProductType::Furniture) {
        const FurnitureManager* furniture = FurnitureManager::Instance();
        product = furniture ? furniture->GetFurnitureDataById(productId) : catalogue.GetFurnitureData(productId);
    } else {
        const ProductManager* products = ProductManager::Instance();
        product = products ? products->GetProductData(productId) : catalogue.GetProductData(productId);
    }
}

void to_json(nlohmann::json& j, const CartEntry& r) {
    j = {{"productType", static_cast<int>(r.ProductType())},
         {"productId", r.ProductId()},
         {"remainingOrderTime", r.RemainingOrderTime()},
         {"amount", r.Amount()}};
}
void from_json(const nlohmann::json& j, CartEntry& r) {
    r = CartEntry{};
    record_json::ReadEnum(j, "productType", r.productType, 2);
    record_json::Read(j, "productId", r.productId);
    record_json::Read(j, "remainingOrderTime", r.remainingOrderTime);
    record_json::Read(j, "amount", r.amount);
}

}  // namespace game
