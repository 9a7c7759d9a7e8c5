/*
 * Watches the shared furniture placement event and completes the step when the placed piece
 * carries the product id in requiredId.
 */
#include "game/tutorial/objectives/PutConcreteFurnitureObjective.h"

#include "engine/core/Fields.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/store/furniture/Furniture.h"

namespace game {

void PutConcreteFurnitureObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("requiredId", requiredId);
}

void PutConcreteFurnitureObjective::SetActive() {
    PlayerObjective::SetActive();
    Furniture::OnPlace.Add(this, &PutConcreteFurnitureObjective::OnPlace);
}

void PutConcreteFurnitureObjective::HandleDone() {
    // Pairs with the Add in SetActive: both must name the same object and method.
    Furniture::OnPlace.Remove(this, &PutConcreteFurnitureObjective::OnPlace);
    PlayerObjective::HandleDone();
}

void PutConcreteFurnitureObjective::OnPlace(Furniture* furniture) {
    // The checks run left to right, so a null piece or one without furnitureData is ignored before
    // its id is read.
    if (furniture && furniture->furnitureData && furniture->furnitureData->ProductId() == requiredId) NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PutConcreteFurnitureObjective)
