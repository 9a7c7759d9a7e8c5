/*
 * Completes the step when the shared furniture placement event reports a piece that is a
 * DecorationFurniture.
 */
#include "game/tutorial/objectives/PutDecorationObjective.h"

#include "engine/core/Fields.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/store/furniture/Furniture.h"

namespace game {

void PutDecorationObjective::SetActive() {
    PlayerObjective::SetActive();
    Furniture::OnPlace.Add(this, &PutDecorationObjective::OnPlace);
}

void PutDecorationObjective::HandleDone() {
    Furniture::OnPlace.Remove(this, &PutDecorationObjective::OnPlace);
    PlayerObjective::HandleDone();
}

void PutDecorationObjective::OnPlace(Furniture* furniture) {
    // The run-time type decides, not a product id. A null pointer casts to null, so it needs no
    // check of its own.
    if (dynamic_cast<DecorationFurniture*>(furniture)) NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PutDecorationObjective)
