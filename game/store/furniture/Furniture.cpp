#include "game/store/furniture/Furniture.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Furniture)

void Furniture::Configure(engine::Fields& f) {
    GrabbedObject::Configure(f);
    int dataId = -1;
    f("furnitureData", dataId)("furnitureId", furnitureId)("blockMoving", blockMoving);
    if (dataId < 0) return;
    furnitureData = Catalogue::Main().GetFurnitureData(dataId);
    if (!furnitureData) engine::Log::Error("furniture {}: no furniture with id {}", gameObject()->name(), dataId);
}

}  // namespace game
