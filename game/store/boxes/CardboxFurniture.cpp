#include "game/store/boxes/CardboxFurniture.h"

#include "engine/core/Log.h"
#include "game/catalogue/FurnitureData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CardboxFurniture)

void CardboxFurniture::Init(const GeneralProduct* prod, int number) {
    currentFurnitureData = dynamic_cast<const FurnitureData*>(prod);
    if (!currentFurnitureData)
        engine::Log::Error("furniture box {} holds no furniture: its product is not furniture", gameObject()->name());
    if (number == 0) hasFurniture = false;
}

const GeneralProduct* CardboxFurniture::GetProductData() const { return currentFurnitureData; }

}  // namespace game
