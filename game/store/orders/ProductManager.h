#pragma once
// The product catalogue of the scene: saved ids to products, the licensed products the
// computer shows, the purchase of a licence, the cart, and the one way a unit of a
// product comes into the world.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class GeneralProduct;
class ProductData;
class ProductLicenseData;
class ShopProduct;
class StoreCart;

class ProductManager : public Singleton<ProductManager> {
    ENGINE_COMPONENT(ProductManager)
public:
    ProductManager();
    ~ProductManager() override;

    // Every product of the game is listed by one of these ("LicensedProducts" names them
    // by licence id; every licence of the catalogue by default).
    std::vector<const ProductLicenseData*> LicensedProducts;
    engine::Event<const ProductLicenseData*> OnNewLicenseBought;
    std::unordered_map<int, const ProductData*> productMap;
    // None until the catalogue's product view first refreshes.
    std::unique_ptr<StoreCart> cart;
    std::optional<std::vector<const ProductData*>> productSorted;

    void Configure(engine::Fields& f) override;

    // None for an id the catalogue does not have.
    const ProductData* GetProductData(int id) const;
    // Licence by licence, each in its own order (a product two licences list is there
    // twice); links each product to the last licence that lists it.
    std::vector<const ProductData*> GetAllProducts() const;
    // By the required store level of the product's licence, lowest first; built once.
    const std::vector<const ProductData*>& GetProductsSorted();
    void UnlockLicense(const ProductLicenseData* pd);
    // A copy of the product's model; none (logged) when the model is missing.
    ShopProduct* SpawnProduct(const ProductData* baseProduct);

    // ---- the cart
    void InitCart();
    StoreCart* GetStoreCart() const { return cart.get(); }
    // A locked product cannot be ordered: false, and the cart is unchanged.
    bool AddToCart(const GeneralProduct* product, int amount);
    // Money covers the total and there is at least one box to deliver.
    bool CanBuyCurrentCart() const;
    // False, and nothing is taken or queued, unless CanBuyCurrentCart holds.
    bool BuyCurrentCart();
    void ClearCurrentCart();

protected:
    void AwakeSingleton() override;
    void OnDestroy() override;

private:
    void UpdateCartValue() const;
    void CheckBoxModels() const;
};

}  // namespace game
