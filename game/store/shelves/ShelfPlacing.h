#pragma once
// One arrangement a shelf offers: the spots units take, in fill order, for the products
// of one placing type.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/catalogue/CatalogueTypes.h"

namespace engine {
class GameObject;
}

namespace game {

class ShelfPlacing : public engine::Component {
    ENGINE_COMPONENT(ShelfPlacing)
public:
    ShelfPlacingType PlacingType = ShelfPlacingType::Default_Front_4x3x1;
    std::vector<engine::Ref<engine::GameObject>> spots;

    void Configure(engine::Fields& f) override;
};

}  // namespace game
