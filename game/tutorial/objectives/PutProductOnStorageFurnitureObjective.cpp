#include "game/tutorial/objectives/PutProductOnStorageFurnitureObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/FurnitureData.h"
#include "game/flow/GameManager.h"
#include "game/store/shelves/Cupboard.h"

namespace game {

void PutProductOnStorageFurnitureObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    std::vector<int> allowedTypesIds;
    for (StorageType t : allowedTypes) allowedTypesIds.push_back(static_cast<int>(t));
    f("allowedTypes", allowedTypesIds);
    allowedTypes.clear();
    for (int id : allowedTypesIds) allowedTypes.push_back(static_cast<StorageType>(id));
}

void PutProductOnStorageFurnitureObjective::SetActive() {
    PlayerObjective::SetActive();
    GameManager::OnPlaceProductOnCupboard.Add(this, &PutProductOnStorageFurnitureObjective::OnPlaceProductOnCupboard);
}

void PutProductOnStorageFurnitureObjective::HandleDone() {
    PlayerObjective::HandleDone();
    GameManager::OnPlaceProductOnCupboard.Remove(this, &PutProductOnStorageFurnitureObjective::OnPlaceProductOnCupboard);
}

void PutProductOnStorageFurnitureObjective::OnPlaceProductOnCupboard(Cupboard* cupboard, ShopProduct*) {
    if (!cupboard || !cupboard->furnitureData) return;
    for (StorageType t : allowedTypes)
        if (cupboard->furnitureData->StorageType() == t) {
            NotifyDone();
            return;
        }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PutProductOnStorageFurnitureObjective)
