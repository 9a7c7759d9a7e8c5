/*
 * Drops taps on a unit until it is cooked, then leaves them to ShopProduct.
 */
#include "game/store/cooking/CookingShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CookingShopProduct)

void CookingShopProduct::OnInteractionAction(InteractionSystem* context) {
    if (!isCooked) return;
    ShopProduct::OnInteractionAction(context);
}

}  // namespace game
