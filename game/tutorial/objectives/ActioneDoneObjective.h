#pragma once
// A number of presses of one action button; points at the button and at what to use it on.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"
#include "game/interaction/ActionType.h"

namespace game {
class Interactable;

class ActioneDoneObjective : public PlayerObjective {
    ENGINE_COMPONENT(ActioneDoneObjective)
public:
    int ActionsNumber = 1;
    game::ActionType ActionType = game::ActionType::PICK_UP;
    bool showHand = false;
    engine::Vec3 handShift{0};
    engine::Vec3 handRotation{0};
    std::vector<engine::Ref<Interactable>> interactablesToShowArrow;
    bool showArrowOnFurniture = false;
    engine::Vec3 arrowOffset{0};
    bool forceUseTargetTransformPosition = false;
    int actionsDoneCounter = 0;
    bool shownArrow = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnActionDone(game::ActionType type);
    void ShowHandOnAction();
};

}  // namespace game
