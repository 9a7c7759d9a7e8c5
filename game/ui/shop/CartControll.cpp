/*
 * Shows the cart's amount and total and passes the two button presses on to ProductManager.
 * UpdateContent only writes the figures it is given; Buy and Clear act on the catalogue and do not
 * touch the labels themselves.
 */
#include "game/ui/shop/CartControll.h"

#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CartControll)

void CartControll::Configure(engine::Fields& f) {
    f("Amount", Amount)("Price", Price)("BuyButton", BuyButton)("ClearButton", ClearButton);
}

void CartControll::Awake() {
    if (BuyButton) buyToken_ = BuyButton->onClick.Add([this] { Buy(); });
    if (ClearButton) clearToken_ = ClearButton->onClick.Add([this] { Clear(); });
}

void CartControll::OnDestroy() {
    if (BuyButton) BuyButton->onClick.Remove(buyToken_);
    if (ClearButton) ClearButton->onClick.Remove(clearToken_);
}

void CartControll::UpdateContent(int amount, float price) {
    // Large enough for any finite float: 39 digits before the point, plus a dollar sign, a minus,
    // the point with two decimals and the terminator, make 45 bytes.
    char buf[48];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(price));
    if (Price) Price->SetText(buf);
    if (Amount) Amount->SetText(std::to_string(amount));
}

void CartControll::Buy() {
    PlayShopClip(UIClipType::CLICK);
    ProductManager* catalogue = ProductManager::Instance();
    // A missing catalogue is refused in the same way as a cart that cannot be bought.
    if (!catalogue || !catalogue->CanBuyCurrentCart()) {
        PlayShopClip(UIClipType::WRONG);
        return;
    }
    catalogue->BuyCurrentCart();
    if (GameManager* gm = GameManager::Instance()) gm->ShowInGame();
}

void CartControll::Clear() {
    PlayShopClip(UIClipType::CLICK);
    if (ProductManager* catalogue = ProductManager::Instance()) catalogue->ClearCurrentCart();
}

}  // namespace game
