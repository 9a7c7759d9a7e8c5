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
    const ProductData* GetFirstProductData() const;
};

}  // namespace game
