#pragma once
// A vehicle standing on a vehicle spot for sale, and the customer who came to buy it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class StoreClient;

class Vehicle : public engine::Component {
    ENGINE_COMPONENT(Vehicle)
public:
    // The customer walking to buy this vehicle; none once that customer is gone.
    engine::Ref<StoreClient> buyer;

    void SetBuyer(StoreClient* storeClient);
    bool HaveBuyer() const { return static_cast<bool>(buyer); }
};

}  // namespace game
