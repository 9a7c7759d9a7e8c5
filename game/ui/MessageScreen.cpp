/*
 * Fills the two-line hint at the bottom of the screen and times its disappearance. Both kinds of
 * message first cancel the pending hide, then place the main line, colour it and switch its object
 * on. They share the same text objects, so whichever comes last wins. An error with a time starts
 * a routine that hides the line later, and a tap on the second line is passed on to the focused
 * gym machine.
 */
#include "game/ui/MessageScreen.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expansion/gym/GymMachine.h"

namespace game {

void MessageScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("ActionName", ActionName)("InteractionHint", InteractionHint)("ExtraActionName", ExtraActionName)(
        "ExtraInteractionHint", ExtraInteractionHint)("infoColor", infoColor)("errorCOlor", errorCOlor);
}

void MessageScreen::Awake() {
    BaseUIScreen::Awake();
    // The button is looked up on the second line's own object; without one the line still shows
    // but a tap does nothing.
    if (ExtraInteractionHint) secondHintButton_ = ExtraInteractionHint->GetComponent<engine::ui::Button>();
    if (secondHintButton_) secondHintButton_->onClick.Add(this, [this] { OnSecondHintClick(); });
}

void MessageScreen::ShiftMessageLeft(bool left) {
    if (!InteractionHint) return;
    auto* rect = InteractionHint->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    // Out of the way of a screen on the right, but never past the left edge: on a narrow
    // screen the line moves only as far as the room beside it allows.
    float shift = left ? 200.f : 0.f;
    if (left)
        if (const engine::Transform* parent = InteractionHint->transform()->parent()) {
            const engine::ui::Rect room = engine::ui::ComputeLayout(parent->gameObject()).rect;
            const float spare = (room.max.x - room.min.x - rect->sizeDelta.x) * 0.5f;
            shift = std::clamp(spare, 0.f, shift);
        }
    rect->anchoredPosition.x = -shift;
}

void MessageScreen::SetMainLine(const std::string& label, const engine::Color& color) {
    if (ActionName) {
        ActionName->SetText(label);
        // Information and errors use the same text, so the colour is set each time or the last
        // message's would remain.
        ActionName->color = color;
    }
    if (InteractionHint) InteractionHint->SetActive(true);
}

void MessageScreen::SetSecondLineActive(bool active) {
    if (ExtraInteractionHint) ExtraInteractionHint->SetActive(active);
}

void MessageScreen::CancelPendingHide() {
    // Each message replaces the one before, and with it the hiding that one had asked for.
    shouldHide = false;
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    hideRoutine_ = {};
}

void MessageScreen::ShowInteractionPossible(const std::string& label, const std::string& extraLabel, bool left) {
    CancelPendingHide();
    ShiftMessageLeft(left);
    SetMainLine(label, infoColor);
    if (!extraLabel.empty()) {
        if (ExtraActionName) {
            ExtraActionName->SetText(extraLabel);
            ExtraActionName->color = infoColor;
        }
        SetSecondLineActive(true);
    } else {
        // Without an extra label the second line must go, or it would keep offering the action of
        // the object focused before.
        SetSecondLineActive(false);
    }
}

void MessageScreen::ShowError(const std::string& label, bool left, float seconds) {
    CancelPendingHide();
    SetSecondLineActive(false);
    ShiftMessageLeft(left);
    SetMainLine(label, errorCOlor);
    if (seconds > 0) {
        shouldHide = true;
        hideRoutine_ = StartCoroutine(ScheduledHide(seconds));
    } else {
        shouldHide = false;
    }
}

engine::Routine MessageScreen::ScheduledHide(float seconds) {
    SetSecondLineActive(false);
    co_await engine::Wait{seconds};
    // The handle is dropped once the wait is over, so that the next message does not try to stop a
    // routine that is already finishing.
    hideRoutine_ = {};
    if (shouldHide && InteractionHint) InteractionHint->SetActive(false);
}

// A running timer is left alone here: it can only hide the main line again, and the next message
// cancels it.
void MessageScreen::HideInfo() {
    if (InteractionHint) InteractionHint->SetActive(false);
    SetSecondLineActive(false);
}

void MessageScreen::OnSecondHintClick() {
    game::GymMachine* machine = GymMachine.get();
    if (!machine || !machine->GymMachineData()) return;
    if (machine->OnInteractionDone) machine->OnInteractionDone.Raise();
    // The end of a press that never was: the shortest of taps, which opens the editor.
    machine->LongClickEndBeforeFire(0.0001f);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MessageScreen)
