/*
 * Opens a goods view on a new cart and feeds the cart's item count and price to the summary
 * widget.
 */
#include "game/ui/shop/ProductStoreView.h"

#include "engine/core/Fields.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/ui/shop/CartControll.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ProductStoreView)
ENGINE_REGISTER_COMPONENT(game::LicenceStoreView)

void ProductStoreView::Configure(engine::Fields& f) {
    StoreView::Configure(f);
    f("Cart", Cart);
}

void ProductStoreView::Refresh() {
    ResetView();
    ProductManager* catalogue = ProductManager::Instance();
    if (!catalogue) return;
    // InitCart comes first because GetStoreCart's result is dereferenced unchecked; with no
    // manager the view only scrolls up.
    catalogue->InitCart();
    UpdateCartValue(*catalogue->GetStoreCart());
}

void ProductStoreView::UpdateCartValue(const StoreCart& cart) {
    if (Cart) Cart->UpdateContent(cart.GetProductsCount(), cart.GetPrice());
}

}  // namespace game
