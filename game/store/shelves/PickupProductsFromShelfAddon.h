#pragma once
// Taking single units back from the shelves into the player's box.
namespace engine {
class GameObject;
}

namespace game {

class Cardbox;
class InteractionSystem;
class Shelf;
class ShopProduct;

class PickupProductsFromShelfAddon {
public:
    // Empty hands: anything but a cooking machine's units. A box in hand: an open goods
    // box of the unit's box model with room left, empty or of the unit's product.
    static bool CheckCanGetProductFromThisShelf(ShopProduct* unit, InteractionSystem* context);
    // The unit goes into the held box, or into a new open box put into the empty hands.
    static bool TryPickupProductFromShelf(ShopProduct* unit);
    static Shelf* FindProductShelf(ShopProduct* unit);
    static engine::GameObject* FindFirstFreeSpot(Cardbox* box);
};

}  // namespace game
