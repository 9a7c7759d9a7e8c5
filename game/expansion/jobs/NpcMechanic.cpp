/*
 * Answers taps and takes in parts for the workshop, with speech bubbles shown through a
 * StoreClient. A tap closes the CanInteract gate, turns him to the player, starts the timer that
 * reopens the gate and shows a line that depends on the held jobs. A box arrives by collision or
 * trigger, goes through HandInBox, and OnPartsHandedIn picks the spoken result. Both paths share
 * RotateTowardPlayer and Say.
 */
#include "game/expansion/jobs/NpcMechanic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "game/core/MyExtensions.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/flow/PlayerManager.h"
#include "game/people/ClientModel.h"
#include "game/people/StoreClient.h"
#include "game/player/PlayerObject.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::NpcMechanic)

void NpcMechanic::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("storeClient", storeClient)("clientModel", clientModel)("remainPartsCardboxSpawnPoint",
                                                              remainPartsCardboxSpawnPoint)("ownOutline", ownOutline);
}

void NpcMechanic::Awake() {
    // His bubbles come from the customer body on the same figure unless another is set.
    if (!storeClient) storeClient = GetComponent<StoreClient>();
}

void NpcMechanic::OnEnable() {
    if (clientModel) clientModel->PlayIdle();
}

void NpcMechanic::ShowOutlineImpl(bool flag) {
    if (ownOutline) ownOutline->SetEnabled(flag);
    // Follows the flag even when no outline is set, so he can be made ready without a visible
    // highlight.
    ReadyForInteraction = flag;
}

// ---- a tap --------------------------------------------------------------------------------------

void NpcMechanic::OnInteractionAction(InteractionSystem*) {
    if (!CanInteract) return;
    if (storeClient) storeClient->HideAllInfosInstant();
    // Closed before the turn and the bubble, so further taps are ignored until the coroutine opens
    // it again.
    CanInteract = false;
    RotateTowardPlayer();
    StartCoroutine(ScheduledAllowTaps());
    ShowProperInfo();
}

engine::Routine NpcMechanic::ScheduledAllowTaps() {
    co_await engine::Wait{tapPause};
    CanInteract = true;
}

void NpcMechanic::RotateTowardPlayer() {
    if (clientModel) clientModel->PlayIdle();
    const PlayerManager* players = PlayerManager::Instance();
    const PlayerObject* player = players ? players->GetPlayerObject() : nullptr;
    if (!player) return;
    engine::Vec3 toPlayer = player->transform()->position() - transform()->position();
    // Height is dropped so he turns about the vertical axis only and does not tilt towards a
    // player standing higher or lower.
    toPlayer.y = 0;
    // The limit is a squared length, about 0.00001 units. Closer than that there is no direction
    // to build a rotation from.
    if (toPlayer.x * toPlayer.x + toPlayer.z * toPlayer.z < 1e-10f) return;
    const engine::Quat facing = engine::math::LookRotation(toPlayer, engine::math::Up);
    // The target rotation comes from the positions, the duration from how far his forward is from
    // the reverse of the player's: 90 degrees at 360 a second takes 0.25 seconds.
    const float time = MyExtensions::AngleBetween(transform()->forward(), -player->transform()->forward()) / turnSpeed;
    // An earlier turn must end first, or two tweens would write the same rotation.
    engine::tween::Kill(transform());
    if (time <= 0.f) transform()->SetRotation(facing);
    else engine::tween::DORotateQuaternion(transform(), facing, time).SetLink(this);
}

// ---- what he says -------------------------------------------------------------------------------

void NpcMechanic::Say(const char* key) {
    if (!storeClient) return;
    // The old bubble goes at once, so a new line never overlaps the previous one.
    storeClient->HideAllInfosInstant();
    storeClient->ShowInfo(infoTime, LocalizationManager::GetLocalizedString(key));
}

void NpcMechanic::ShowProperInfo() {
    const JobsManager* jobs = JobsManager::Instance();
    // A job counts here whatever its status, including one whose repair is finished but not yet
    // claimed. Without a manager he gives the no-job line.
    Say(jobs && jobs->HasAnyJobActive() ? "MECHANIC_INFO_0" : "MECHANIC_INFO_1");
}

void NpcMechanic::ShowThanksForPartsInfo() { Say("WORKSHOP_INFO_GOOD"); }
void NpcMechanic::ShowInfoOnEmptyCardbox() { Say("WORKSHOP_INFO_EMPTY_CARDBOX"); }
void NpcMechanic::ShowInfoOnNoJobsWithThisProductType() { Say("WORKSHOP_INFO_WRONG_PARTS"); }

// ---- parts handed in ----------------------------------------------------------------------------

void NpcMechanic::OnCollisionEnter(const engine::Collision& collision) {
    // He turns only when HandInBox returns true, so bumping into other things leaves his facing
    // alone.
    if (HandInBox(collision.collider)) RotateTowardPlayer();
}

void NpcMechanic::OnTriggerEnter(engine::Collider* other) {
    if (HandInBox(other)) RotateTowardPlayer();
}

int NpcMechanic::OnPartsHandedIn(bool added, AddCardboxToJobError error, int remain) {
    if (added) ShowThanksForPartsInfo();
    else ShowInfoOnError(error);
    // The remainder passes through unchanged; here this step only chooses what he says.
    return remain;
}

}  // namespace game
