/*
 * Plays a person's clips by index on a ClipAnimator found at the first Init. Walking, idling and
 * taking a product call Init themselves, so they work before Start has run; the other clips count
 * on an earlier Init and quietly do nothing without an animator.
 */
#include "game/people/ClientModel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ClipAnimator.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientModel)

void ClientModel::Configure(engine::Fields& f) {
    f("head", head)("giveHeadModifier", giveHeadModifier)("ShoppingBag", ShoppingBag);
}

void ClientModel::Start() { Init(false); }

void ClientModel::Init(bool showShoppingBag) {
    // Start passes false, so a shopper's Init(true) has to arrive before Start for the bag to
    // show.
    if (init) return;
    init = true;
    anims = GetComponent<engine::ClipAnimator>();
    if (!anims) anims = gameObject()->GetComponentInChildren<engine::ClipAnimator>(true);
    animationNames.clear();
    if (anims)
        for (int i = 0; i < anims->clipCount(); ++i) animationNames.push_back(anims->GetClipName(i));
    if (ShoppingBag) ShoppingBag->SetActive(showShoppingBag);
}

void ClientModel::CrossFade(int index) {
    if (anims) anims->CrossFade(index, fadeLength);
}

void ClientModel::PlayWalk() {
    Init(false);
    CrossFade(Walk);
}

void ClientModel::PlayIdle() {
    Init(false);
    CrossFade(Idle);
}

void ClientModel::PlayBuy() {
    Init(false);
    CrossFade(Buy);
}

void ClientModel::PlayGiveMoney() {
    CrossFade(GiveMoney);
    if (head) engine::tween::DOLocalRotate(head->transform(), giveHeadModifier, headTurnTime).SetDelay(headTurnDelay);
    // Drops a stop still pending from an earlier hand-over, which would freeze this pose before
    // its full second.
    StopAllCoroutines();
    StartCoroutine(ScheduledStopAnimation(giveMoneyHoldTime));
}

engine::Routine ClientModel::ScheduledStopAnimation(float delay) {
    co_await engine::Wait{delay};
    if (anims) anims->Stop();
}

void ClientModel::PlayGetGymBand() { CrossFade(GiveMoney); }
void ClientModel::PlayRun() { CrossFade(Run); }
void ClientModel::PlayPushUps() { CrossFade(PushUps); }

bool ClientModel::PlayAnimation(int index, float fade) {
    // With 8 clips the indices 0 to 7 pass; 8 or -1 returns false before the animator sees it.
    if (!anims || index < 0 || index >= anims->clipCount()) return false;
    return anims->CrossFade(index, fade);
}

void ClientModel::Resume() {
    if (anims) anims->PlayDefault();
}

engine::Routine ClientModel::ScheduledPlayIdle(float delay) {
    co_await engine::Wait{delay};
    PlayIdle();
}

int ClientModel::CurrentClip() const { return anims ? anims->currentClip() : -1; }

}  // namespace game
