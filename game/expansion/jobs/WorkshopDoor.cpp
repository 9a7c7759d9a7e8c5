/*
 * Passes whatever enters the door's trigger to HandInBox and shows the outcome as a floating
 * label. OnPartsHandedIn chooses the message and the number of units to give back, which
 * acceptAllCardbox can override. ShowInfo pops the label up and starts a timer; hideRoutine_ holds
 * that timer, so a new message or an early hide can cancel the old one.
 */
#include "game/expansion/jobs/WorkshopDoor.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextLabel3D.h"
#include "engine/tween/Tweens.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkshopDoor)

void WorkshopDoor::Configure(engine::Fields& f) {
    f("canvas", canvas)("infoText", infoText)("infoTextGoodColor", infoTextGoodColor)(
        "infoTextBadColor", infoTextBadColor)("trigger", trigger)(
        "remainPartsCardboxSpawnPoint", remainPartsCardboxSpawnPoint)("UnlockCamera", UnlockCamera)(
        "acceptAllCardbox", acceptAllCardbox)("atLeastOneProductInRemainCardbox", atLeastOneProductInRemainCardbox);
}

void WorkshopDoor::Start() {
    if (infoText) infoText->gameObject()->SetActive(false);
}

void WorkshopDoor::SetActive(bool value) {
    if (canvas) canvas->SetActive(value);
    if (trigger) trigger->SetEnabled(value);
    // Runs for both values, so no message from before the switch stays on screen.
    HideInfo();
}

// ---- the floating text --------------------------------------------------------------------------

void WorkshopDoor::ShowInfo(const std::string& text, const engine::Color& color) {
    if (!infoText) return;
    engine::GameObject* label = infoText->gameObject();
    label->SetActive(true);
    infoText->SetText(text);
    infoText->color = color;
    engine::tween::Kill(label->transform());
    // The old scale tween is killed before this reset; otherwise it could go on growing the label
    // from its former size.
    label->transform()->SetLocalScale(engine::Vec3{0});
    engine::tween::DOScale(label->transform(), 1.f, infoShowTime).SetEase(engine::Ease::OutBack).SetLink(this);
    // Without this, the timer of the previous message would cut the new one short.
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(ScheduledHideInfo());
}

engine::Routine WorkshopDoor::ScheduledHideInfo() {
    // Counts the pop-up as well as the stay: 0.3 + 3 = 3.3 seconds from the call.
    co_await engine::Wait{infoShowTime + infoStayTime};
    // Cleared before HideInfo, which would otherwise try to stop the very coroutine it is being
    // called from.
    hideRoutine_ = {};
    HideInfo();
}

void WorkshopDoor::HideInfo() {
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    hideRoutine_ = {};
    if (!infoText) return;
    engine::tween::Kill(infoText->transform());
    infoText->gameObject()->SetActive(false);
}

void WorkshopDoor::ShowThanksForPartsInfo() {
    ShowInfo(LocalizationManager::GetLocalizedString("WORKSHOP_INFO_GOOD"), infoTextGoodColor);
}
void WorkshopDoor::ShowInfoOnEmptyCardbox() {
    ShowInfo(LocalizationManager::GetLocalizedString("WORKSHOP_INFO_EMPTY_CARDBOX"), infoTextBadColor);
}
void WorkshopDoor::ShowInfoOnNoJobsWithThisProductType() {
    ShowInfo(LocalizationManager::GetLocalizedString("WORKSHOP_INFO_WRONG_PARTS"), infoTextBadColor);
}

// ---- parts handed in ----------------------------------------------------------------------------

void WorkshopDoor::OnTriggerEnter(engine::Collider* other) { HandInBox(other); }

int WorkshopDoor::OnPartsHandedIn(bool added, AddCardboxToJobError error, int remain) {
    // With acceptAllCardbox on, a refused box skips the error and gets the thanks below, though no
    // job received a part.
    if (!added && !acceptAllCardbox) {
        ShowInfoOnError(error);
        return remain;
    }
    ShowThanksForPartsInfo();
    // With both flags on, an empty box or one whose last unit was taken returns 1 instead of 0.
    // Five left stay 5, and without both flags the count is passed on as it is.
    return acceptAllCardbox && atLeastOneProductInRemainCardbox && remain == 0 ? 1 : remain;
}

}  // namespace game
