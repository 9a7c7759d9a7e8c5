/*
 * Completes the step when a new piece of furniture with a storage type listed in AlloweFurnitures
 * is placed. With completeIfOwnAny, a check scheduled on activation also passes it if the store
 * already has a cupboard of such a type. Both paths share IsAllowed.
 */
#include "game/tutorial/objectives/NewFurnitureObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/shelves/Cupboard.h"

namespace game {

void NewFurnitureObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("AlloweFurnitures", AlloweFurnitures);  // storage types by number, as the content writes them
    f("completeIfOwnAny", completeIfOwnAny);
}

void NewFurnitureObjective::SetActive() {
    PlayerObjective::SetActive();
    if (FurnitureManager* m = FurnitureManager::Instance())
        m->OnNewFurniturePlaced.Add(this, &NewFurnitureObjective::OnNewFurniturePlaced);
    if (completeIfOwnAny)
        ScheduleDelayedCheck([this] {
            // This check goes through cupboards only, while the placing event can bring other
            // furniture too.
            for (const Cupboard* cup : StoreCupboards())
                if (cup->furnitureData && IsAllowed(cup->furnitureData->StorageType())) return true;
            return false;
        });
}

void NewFurnitureObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (FurnitureManager* m = FurnitureManager::Instance())
        m->OnNewFurniturePlaced.Remove(this, &NewFurnitureObjective::OnNewFurniturePlaced);
}

void NewFurnitureObjective::OnNewFurniturePlaced(Furniture* furniture, bool isNew) {
    // Placements not flagged as new are ignored, and furniture without data is passed over because
    // its storage type cannot be read.
    if (isNew && furniture && furniture->furnitureData && IsAllowed(furniture->furnitureData->StorageType()))
        NotifyDone();
}

// An empty list allows nothing, so the step needs at least one type to be completed by furniture.
bool NewFurnitureObjective::IsAllowed(StorageType type) const {
    for (StorageType t : AlloweFurnitures)
        if (t == type) return true;
    return false;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::NewFurnitureObjective)
