#include "game/store/orders/ProductManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ProductManager)

void ProductManager::AwakeSingleton() {
    const Catalogue& catalogue = Catalogue::Main();
    for (const ProductData* pd : catalogue.Products()) productMap[pd->ProductId()] = pd;
    for (const ProductData* pd : catalogue.VehicleProducts()) productMap[pd->ProductId()] = pd;
}

const ProductData* ProductManager::GetProductData(int id) const {
    const auto it = productMap.find(id);
    return it == productMap.end() ? nullptr : it->second;
}

ShopProduct* ProductManager::SpawnProduct(const ProductData* baseProduct) {
    if (!baseProduct) return nullptr;
    const engine::Prefab& model = baseProduct->ProductModel();
    engine::Log::Info("{}", model.name());
    engine::Scene* scene = gameObject()->scene();
    engine::GameObject* copy = model ? scene->Instantiate(model) : nullptr;
    ShopProduct* unit = copy ? copy->GetComponent<ShopProduct>() : nullptr;
    if (!unit) {
        engine::Log::Error("product {}: its model {} makes no unit", baseProduct->AssetName(),
                           baseProduct->ProductModelName());
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    unit->SetProductData(baseProduct);
    return unit;
}

}  // namespace game
