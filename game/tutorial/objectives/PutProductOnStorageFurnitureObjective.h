#pragma once
// A unit put from a box onto furniture of one of the allowed storage kinds.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"
#include "game/catalogue/CatalogueTypes.h"

namespace game {
class Cupboard;
class ShopProduct;

class PutProductOnStorageFurnitureObjective : public PlayerObjective {
    ENGINE_COMPONENT(PutProductOnStorageFurnitureObjective)
public:
    std::vector<StorageType> allowedTypes;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnPlaceProductOnCupboard(Cupboard* cupboard, ShopProduct* product);
};

}  // namespace game
