#pragma once
// The handle of a standing piece (a child on the interactable layer): a long press on it
// picks the piece up again for placing, unless something is carried.
#include "game/interaction/Interactable.h"

namespace game {

class Furniture;

class FurnitureReplaceHelper : public Interactable {
    ENGINE_COMPONENT(FurnitureReplaceHelper)
public:
    // The piece among the handle's parents, found on first use.
    Furniture* GetFurniture();

    void OnInteractionAction(InteractionSystem* context) override;
    void HandleLongClick() override;
    // No progress ring on a cooking machine at work.
    bool SupportsLongClick() override;
    bool CanBeInteracted(InteractionSystem* context) override;
    // Past the tutorial's first steps the handle names its action even when it cannot be
    // pressed.
    bool ShouldDisplayLongClickInteractionHint() override;

private:
    engine::Ref<Furniture> furniture;
};

}  // namespace game
