#pragma once
// A grid of goods (or furniture) with the cart summary under it.
#include "engine/core/Object.h"
#include "game/ui/shop/StoreView.h"

namespace game {

class CartControll;
class StoreCart;

class ProductStoreView : public StoreView {
    ENGINE_COMPONENT(ProductStoreView)
public:
    engine::Ref<CartControll> Cart;

    void Configure(engine::Fields& f) override;
    // Back to the top with a new empty cart.
    void Refresh() override;
    void UpdateCartValue(const StoreCart& cart);
};

// A grid of licences; its entries buy the licence at once.
class LicenceStoreView : public StoreView {
    ENGINE_COMPONENT(LicenceStoreView)
};

}  // namespace game
