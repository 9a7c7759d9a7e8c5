/*
 * Counts placements reported by the shared Shelf event and completes the step once requiredCount
 * is reached. Placements on cooking machines are ignored, both for the count and for the arrow.
 */
#include "game/tutorial/objectives/PlaceProductsOnCupboardShelfObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"

namespace game {

void PlaceProductsOnCupboardShelfObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("ShowArrow", ShowArrow)("ArrowPosDiff", ArrowPosDiff)("ForceUseTargetTransformPosition",
                                                            ForceUseTargetTransformPosition);
    f("requiredCount", requiredCount);
}

void PlaceProductsOnCupboardShelfObjective::SetActive() {
    PlayerObjective::SetActive();
    // The count starts over with each activation, so placements from an earlier run of the step do
    // not carry over.
    doneCount = 0;
    Shelf::OnPlaceProduct.Add(this, &PlaceProductsOnCupboardShelfObjective::OnPlaceProduct);
    if (ShowArrow)
        for (Cupboard* cup : StoreCupboards())
            if (!cup->IsCookingMachine()) {
                ShowArrowOver(cup, ForceUseTargetTransformPosition, ArrowPosDiff);
                break;
            }
}

void PlaceProductsOnCupboardShelfObjective::HandleDone() {
    Shelf::OnPlaceProduct.Remove(this, &PlaceProductsOnCupboardShelfObjective::OnPlaceProduct);
    HideArrows();
    PlayerObjective::HandleDone();
}

void PlaceProductsOnCupboardShelfObjective::OnPlaceProduct(Shelf* shelf) {
    Cupboard* cup = shelf ? shelf->Cupboard() : nullptr;
    if (!cup || cup->IsCookingMachine()) return;
    // With requiredCount 4, the first three placements leave 1, 2 and 3, and the fourth notifies.
    if (++doneCount >= requiredCount) NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PlaceProductsOnCupboardShelfObjective)
