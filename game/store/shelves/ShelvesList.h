#pragma once
// A group of shelves served from one standing point of a customer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Cupboard;
class ProductData;
class Shelf;

class ShopProduct;

class ShelvesList : public engine::Component {
    ENGINE_COMPONENT(ShelvesList)
public:
    std::vector<engine::Ref<Shelf>> Shelves;
    engine::Ref<engine::GameObject> ClientPosition;
    engine::Ref<game::Cupboard> Cupboard;

    void Configure(engine::Fields& f) override;

    bool HasProducts() const;
    bool HasProductsToBuy() const;
    // The distinct products on sale here, in shelf order.
    std::vector<const ProductData*> GetAvailableProducts() const;
    // The product of the first shelf with units, whatever its price.
    const ProductData* GetFirstProductData() const;
    // The last-added unit of a random shelf whose price customers accept, taken off it;
    // none when no shelf here has such units.
    ShopProduct* GetRandomProductToBuy();
};

}  // namespace game
