/*
 * Counts finished actions of one type and completes the step when the count reaches ActionsNumber.
 * SetActive resets the count, subscribes to the InteractionSystem and puts up the optional
 * pointers: a hand on the matching action button, and arrows over listed objects or over a shelf.
 * HandleDone removes the subscription and uses shownArrow and showHand to decide which pointers to
 * take down.
 */
#include "game/tutorial/objectives/ActioneDoneObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"

namespace game {

void ActioneDoneObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("ActionsNumber", ActionsNumber)("ActionType", ActionType)("showHand", showHand)("handShift", handShift);
    f("handRotation", handRotation)("interactablesToShowArrow", interactablesToShowArrow);
    f("showArrowOnFurniture", showArrowOnFurniture)("arrowOffset", arrowOffset);
    f("forceUseTargetTransformPosition", forceUseTargetTransformPosition);
}

void ActioneDoneObjective::SetActive() {
    PlayerObjective::SetActive();
    actionsDoneCounter = 0;
    shownArrow = false;
    if (InteractionSystem* s = InteractionSystem::Instance())
        s->OnActionDone.Add(this, &ActioneDoneObjective::OnActionDone);
    if (showHand) ShowHandOnAction();
    // Listed objects win over the furniture flag: with both set, only the listed ones get arrows.
    if (!interactablesToShowArrow.empty()) {
        shownArrow = true;
        for (const auto& target : interactablesToShowArrow)
            ShowArrowOver(target.get(), forceUseTargetTransformPosition, arrowOffset);
    } else if (showArrowOnFurniture) {
        const std::vector<Cupboard*> cupboards = StoreCupboards();
        // Only the first shelf of the first cupboard is considered. Without one, no arrow appears
        // and shownArrow stays false, so HandleDone leaves the arrows alone.
        if (!cupboards.empty()) {
            const auto& shelves = cupboards.front()->Shelves();
            if (!shelves.empty() && shelves.front()) {
                ShowArrowOver(shelves.front().get(), forceUseTargetTransformPosition, arrowOffset);
                shownArrow = true;
            }
        }
    }
}

void ActioneDoneObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (InteractionSystem* s = InteractionSystem::Instance())
        s->OnActionDone.Remove(this, &ActioneDoneObjective::OnActionDone);
    if (shownArrow) HideArrows();
    if (showHand) HideGuiHand();
}

void ActioneDoneObjective::OnActionDone(game::ActionType type) {
    if (stepCompleted || type != ActionType) return;
    // With ActionsNumber at 3, the third matching action lifts the counter from 2 to 3 and
    // completes the step.
    if (++actionsDoneCounter >= ActionsNumber) NotifyDone();
}

void ActioneDoneObjective::ShowHandOnAction() {
    GameManager* gm = GameManager::Instance();
    TutorialManager* t = TutorialManager::Instance();
    if (!gm || !gm->mainUIManager || !gm->mainUIManager->ActionsScreen || !t) return;
    for (const auto& button : gm->mainUIManager->ActionsScreen->ActionButtons) {
        // The first button whose current action matches gets the hand. If none matches at
        // activation no hand is shown, as the search is made only once per activation.
        if (!button || !button->CurrentAction() || button->CurrentAction()->GetActionType() != ActionType) continue;
        t->ShowGuiHand(button->transform(), handShift, handRotation, true);
        return;
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ActioneDoneObjective)
