#pragma once
// A unit of food that is sold cooked: it goes raw onto a cooking machine and answers taps
// (take back, scan) only once it is cooked, so raw food never reaches a customer's bill.
#include "engine/core/Object.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

class CookingShopProduct : public ShopProduct {
    ENGINE_COMPONENT(CookingShopProduct)
public:
    bool IsCooked() const { return isCooked; }
    void SetCooked(bool value) { isCooked = value; }

    void OnInteractionAction(InteractionSystem* context) override;

private:
    bool isCooked = false;
};

}  // namespace game
