/*
 * Holds the parts of a vehicle unit that other code switches or asks for, with the collider and
 * obstacle driven by one call and the unit component fetched on first use.
 */
#include "game/store/boxes/Vehicle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/people/StoreClient.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Vehicle)

void Vehicle::Configure(engine::Fields& f) {
    f("PriceLabelPivot", PriceLabelPivot)("ClientPosition", ClientPosition)("collider", collider)("navMeshObstacle",
                                                                                                  navMeshObstacle);
}

void Vehicle::SetEnabledColliderAndNavmeshObstacle(bool enable) {
    if (collider) collider->SetEnabled(enable);
    // Each part is tested by itself, so a model with just one of them still works.
    if (navMeshObstacle) navMeshObstacle->SetEnabled(enable);
}

void Vehicle::SetBuyer(StoreClient* storeClient) { buyer = storeClient; }

game::ShopProduct* Vehicle::ShopProduct() {
    // A failed lookup leaves the ref empty, so the next call searches again.
    if (!shopProduct) shopProduct = GetComponent<game::ShopProduct>();
    return shopProduct.get();
}

}  // namespace game
