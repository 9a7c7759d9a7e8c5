#pragma once
// Taking single units back from the shelves into the player's box.
namespace engine {
class GameObject;
}

namespace game {

class Cardbox;
class InteractionSystem;
class ProductData;
class Shelf;
class ShopProduct;

class PickupProductsFromShelfAddon {
public:
    // Empty hands: anything but a cooking machine's units. A box in hand: an open goods
    // box made from the unit's box model, with a free spot and room left by the count,
    // empty or of the unit's product.
    static bool CheckCanGetProductFromThisShelf(ShopProduct* unit, InteractionSystem* context);
    // The unit goes into the held box, or into a new open box put into the empty hands;
    // the box list is saved with the shelf, so the two records never disagree on disk.
    static bool TryPickupProductFromShelf(ShopProduct* unit);
    static Shelf* FindProductShelf(ShopProduct* unit);
    static engine::GameObject* FindFirstFreeSpot(Cardbox* box);
    // A new open box of the product's box model with `count` units, in the player's hands.
    static Cardbox* SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(ShopProduct* unit, int count);
    static Cardbox* SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(const ProductData* product, int count);
};

}  // namespace game
