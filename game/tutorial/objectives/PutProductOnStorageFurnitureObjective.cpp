/*
 * Listens to the GameManager event for products placed on cupboards and completes the step when
 * the cupboard's storage type is in allowedTypes.
 */
#include "game/tutorial/objectives/PutProductOnStorageFurnitureObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/FurnitureData.h"
#include "game/flow/GameManager.h"
#include "game/store/shelves/Cupboard.h"

namespace game {

void PutProductOnStorageFurnitureObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("allowedTypes", allowedTypes);  // storage types by number, as the content writes them
}

void PutProductOnStorageFurnitureObjective::SetActive() {
    PlayerObjective::SetActive();
    GameManager::OnPlaceProductOnCupboard.Add(this, &PutProductOnStorageFurnitureObjective::OnPlaceProductOnCupboard);
}

void PutProductOnStorageFurnitureObjective::HandleDone() {
    PlayerObjective::HandleDone();
    GameManager::OnPlaceProductOnCupboard.Remove(this,
                                                 &PutProductOnStorageFurnitureObjective::OnPlaceProductOnCupboard);
}

// The furniture's type is compared, not the product's, which is why the second parameter stays
// unnamed.
void PutProductOnStorageFurnitureObjective::OnPlaceProductOnCupboard(Cupboard* cupboard, ShopProduct*) {
    // A cupboard without furnitureData has no storage type to compare, so its placement is
    // ignored.
    if (!cupboard || !cupboard->furnitureData) return;
    for (StorageType t : allowedTypes)
        if (cupboard->furnitureData->StorageType() == t) {
            NotifyDone();
            // Stops at the first match, so a type listed twice still notifies once. With an empty
            // allowedTypes nothing matches.
            return;
        }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PutProductOnStorageFurnitureObjective)
