#pragma once
// An order that holds goods of one of the allowed storage kinds.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/store/orders/StoreCart.h"

namespace game {

class OrderProductOfStorageTypeObjective : public PlayerObjective {
    ENGINE_COMPONENT(OrderProductOfStorageTypeObjective)
public:
    std::vector<StorageType> allowedTypes;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnNewOrder(const StoreCart::Lines& lines);
};

}  // namespace game
