/*
 * Gives every usable object its outline, its answer to a tap and its tracking of a held press.
 * OnInteraction either responds at once or, with interactionOnMouseUp, starts the tracking, and
 * Update then follows the press frame by frame. A tracked press ends by release, by moving too far
 * or by lasting long enough, and checkingLongClick is cleared in each case. While that flag is set
 * the base CanBeInteracted refuses new taps.
 */
#include "game/interaction/Interactable.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/time/Time.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/interaction/PrimaryPointer.h"
#include "game/ui/MainUIManager.h"

namespace game {

void Interactable::Configure(engine::Fields& f) {
    f("defaultAction", defaultAction)("needOutline", needOutline)("canInteractWithoutAim", canInteractWithoutAim)(
        "autoLoseFocusOnInteraction", autoLoseFocusOnInteraction)("interactionOnMouseUp", interactionOnMouseUp)(
        "longClickTime", longClickTime)("ToOutline", ToOutline)("CanInteract", CanInteract)("DestroyOutlineEachTime",
                                                                                            DestroyOutlineEachTime);
}

void Interactable::ShowOutline(bool flag) {
    ReadyForInteraction = flag;
    ShowOutlineImpl(flag);
}

void Interactable::ShowOutlineImpl(bool flag) {
    // Without an outline the flag alone still decides whether the object takes a tap.
    if (!needOutline) {
        ReadyForInteraction = flag;
        return;
    }
    if (!outline) FindOutlineImpl();
    // In this mode the outline component exists only while it is shown: losing focus destroys it,
    // and the next focus finds or adds one again.
    if (DestroyOutlineEachTime) {
        if (!flag) {
            if (outline) engine::Destroy(outline.get());
            outline = nullptr;
            OnOutlineOff();
        }
    } else if (outline) {
        outline->SetEnabled(flag);
        if (flag) OnOutlineOn();
        else OnOutlineOff();
    }
    ReadyForInteraction = flag;
}

void Interactable::FindOutlineImpl() {
    if (!ToOutline || !ToOutline->gameObject()) return;
    engine::GameObject* target = ToOutline->gameObject();
    // An outline already on the target is used with its own settings; only one added here gets the
    // green colour and the width of 5.
    outline = target->GetComponent<engine::Outline>();
    if (outline) return;
    engine::Outline* added = target->AddComponent<engine::Outline>();
    added->OutlineMode = engine::Outline::Mode::OutlineAll;
    added->OutlineColor = engine::Color{0, 1, 0, 1};
    added->OutlineWidth = 5;
    outline = added;
}

std::optional<std::string> Interactable::GetInfo(InteractionSystem*) { return std::nullopt; }

void Interactable::OnInteraction(InteractionSystem* context) {
    // The response waits for the release, so a press that turns into a long one or slides away
    // never triggers it.
    if (interactionOnMouseUp) {
        ReadyForInteraction = false;
        StartLongClickCheck();
        return;
    }
    if (OnInteractionDone) OnInteractionDone.Raise();
    OnInteractionAction(context);
}

const ActionData* Interactable::GetDefaultAction(InteractionSystem* context) {
    return context ? context->GetAction(defaultAction) : nullptr;
}

std::vector<const ActionData*> Interactable::GetAvailableActions(InteractionSystem* context) {
    // The single entry may be null, when there is no context or it knows no such action, so
    // readers of the list must check it.
    return {context ? context->GetAction(defaultAction) : nullptr};
}

bool Interactable::CanBeInteracted(InteractionSystem* context) {
    return CanInteract && !checkingLongClick && !(context && context->CurrentGrabbedObject);
}

void Interactable::StartLongClickCheck() {
    checkingLongClick = true;
    clickTime = 0;
    if (SupportsLongClick())
        if (MainUIManager* ui = InteractionSystem::MainUI()) ui->StartLongClick();
    // Without a pointer the former start position stays in place.
    if (PrimaryPointer* pointer = PrimaryPointer::Current()) startClickPos = pointer->Position();
}

void Interactable::Update() {
    if (CanInteract) CheckLongClick();
}

void Interactable::CheckLongClick() {
    if (!checkingLongClick) return;
    PrimaryPointer* pointer = PrimaryPointer::Current();
    if (!pointer) return;
    // A press let go in the frame it began, before this object's step of that frame, is
    // seen here no longer held: it ends as a release, or the tracking would wait for ever.
    if (pointer->ReleasedThisFrame() || !pointer->IsHeld()) {
        if (interactionOnMouseUp) {
            if (OnInteractionDone) OnInteractionDone.Raise();
            OnInteractionAction(InteractionSystem::Instance());
        } else if (clickTime > 0 && clickTime < longClickTime) {
            LongClickEndBeforeFire(clickTime);
        }
        checkingLongClick = false;
        return;
    }
    MainUIManager* ui = InteractionSystem::MainUI();
    // PressScope is a hundredth of the screen width: at 1920 pixels a slide of more than 19.2
    // cancels the press, and no tap follows.
    if (glm::distance(pointer->Position(), startClickPos) > InteractionSystem::PressScope) {
        checkingLongClick = false;
        if (ui) ui->EndLongClick();
        LongClickEndBeforeFire(clickTime);
        return;
    }
    clickTime += engine::Time::deltaTime();
    if (clickTime >= longClickTime) {
        // Cleared before the handler runs, so that it finds an object no longer being tracked; the
        // later release is then ignored too.
        checkingLongClick = false;
        if (ui) ui->EndLongClick();
        HandleLongClick();
    } else if (ui) {
        // A share of the full ring: 0.6 seconds of 1.5 give 0.4.
        ui->UpdateLongClick(clickTime / longClickTime);
    }
}

}  // namespace game
