#pragma once
// A vehicle unit for sale on a vehicle spot: its collider and navigation obstacle go on
// and off together (off while it follows the view out of its box), its price label hangs
// at its own pivot, and it remembers the customer walking up to buy it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class ShopProduct;
class StoreClient;

class Vehicle : public engine::Component {
    ENGINE_COMPONENT(Vehicle)
public:
    engine::Ref<engine::GameObject> PriceLabelPivot;
    // Where a buyer stands; kept for the model, the customers walk to the spot's own point.
    engine::Ref<engine::GameObject> ClientPosition;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
    // The customer walking to buy this vehicle; none once that customer is gone.
    engine::Ref<StoreClient> buyer;

    void Configure(engine::Fields& f) override;

    void SetEnabledColliderAndNavmeshObstacle(bool enable);
    bool HaveBuyer() const { return static_cast<bool>(buyer); }
    void SetBuyer(StoreClient* storeClient);
    // The unit on the same object, looked up once.
    game::ShopProduct* ShopProduct();

private:
    engine::Ref<game::ShopProduct> shopProduct;
};

}  // namespace game
