#pragma once
// The product catalogue of the scene: saved ids to products, and the one way a unit of a
// product comes into the world.
#include <unordered_map>

#include "game/core/Singleton.h"

namespace game {

class ProductData;
class ShopProduct;

class ProductManager : public Singleton<ProductManager> {
    ENGINE_COMPONENT(ProductManager)
public:
    std::unordered_map<int, const ProductData*> productMap;

    // None for an id the catalogue does not have.
    const ProductData* GetProductData(int id) const;
    // A copy of the product's model; none (logged) when the model is missing.
    ShopProduct* SpawnProduct(const ProductData* baseProduct);

protected:
    void AwakeSingleton() override;
};

}  // namespace game
