/*
 * Passes presses on the handle to the piece above it in the hierarchy. An interaction only starts
 * the long-click check; a completed long click hands the piece to the interaction system.
 */
#include "game/store/furniture/FurnitureReplaceHelper.h"

#include "engine/core/GameObject.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/furniture/Furniture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FurnitureReplaceHelper)

namespace {
// The tutorial teaches moving furniture after this step.
constexpr int kLastStepWithoutMoveHint = 11;
}  // namespace

Furniture* FurnitureReplaceHelper::GetFurniture() {
    // Searched again while the reference is empty, so callers must expect null.
    if (!furniture) furniture = gameObject()->GetComponentInParent<Furniture>(true);
    return furniture.get();
}

void FurnitureReplaceHelper::OnInteractionAction(InteractionSystem*) { StartLongClickCheck(); }

void FurnitureReplaceHelper::HandleLongClick() {
    if (InteractionSystem* system = InteractionSystem::Instance()) system->HandleLongClicked(GetFurniture());
}

bool FurnitureReplaceHelper::SupportsLongClick() {
    const auto* machine = dynamic_cast<const CookingMachine*>(GetFurniture());
    // Only a running cooking machine refuses; other pieces, or none, give true.
    return !(machine && machine->isRunning);
}

bool FurnitureReplaceHelper::CanBeInteracted(InteractionSystem* context) {
    Furniture* piece = GetFurniture();
    return piece && piece->CanBeInteracted(context);
}

bool FurnitureReplaceHelper::ShouldDisplayLongClickInteractionHint() {
    DataSaver* saver = DataSaver::Instance();
    // Step 11 still hides the hint, step 12 shows it.
    return saver && saver->GetTutorialStep() > kLastStepWithoutMoveHint;
}

}  // namespace game
