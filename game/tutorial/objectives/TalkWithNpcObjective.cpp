/*
 * Makes a tutorial NPC tappable and completes the step when its dialog finishes. While active_ is
 * set, Update watches for the NPC disappearing and passes the step without a talk, so the tutorial
 * cannot wait on someone who left. HandleDone drops the listeners, and OnCompletedAndInactiveStep
 * removes the NPC from play.
 */
#include "game/tutorial/objectives/TalkWithNpcObjective.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/tutorial/TalkableClient.h"
#include "game/tutorial/WaitingClient.h"

namespace game {

void TalkWithNpcObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("talkableClient", talkableClient)("ShowArrow", ShowArrow)("HideArrowOnInteraction", HideArrowOnInteraction);
    f("ArrowPosDiff", ArrowPosDiff)("ForceUseTargetTransformPosition", ForceUseTargetTransformPosition);
}

bool TalkWithNpcObjective::NpcGone() const {
    // The null test must come first, as the others go through the pointer. An NPC under a
    // deactivated parent also counts as gone.
    return !talkableClient || !talkableClient->gameObject()->activeInHierarchy() ||
           talkableClient->gameObject()->IsDestroying();
}

void TalkWithNpcObjective::PassWithoutNpc() {
    // An NPC that left (turned shopper and went, or was removed) can never be talked to.
    engine::Log::Warning("The tutorial NPC is gone: the talk step is passed");
    // Cleared before notifying, so that Update does not pass the same step again.
    active_ = false;
    NotifyDone();
}

void TalkWithNpcObjective::SetActive() {
    PlayerObjective::SetActive();
    if (NpcGone()) {
        PassWithoutNpc();
        // Leaves before anything touches the NPC, which may be null here.
        return;
    }
    active_ = true;
    TalkableClient* npc = talkableClient.get();
    if (ShowArrow) ShowArrowOver(npc, ForceUseTargetTransformPosition, ArrowPosDiff);
    npc->CanInteract = true;
    npc->DialogFinished.Add(this, &TalkWithNpcObjective::OnDialogFinished);
    if (HideArrowOnInteraction) npc->OnInteractionDone.Add(this, &TalkWithNpcObjective::OnNpcTapped);
}

void TalkWithNpcObjective::Update() {
    if (active_ && !stepCompleted && NpcGone()) PassWithoutNpc();
}

void TalkWithNpcObjective::HandleDone() {
    PlayerObjective::HandleDone();
    active_ = false;
    HideArrows();
    // The NPC can have vanished before the step ends; then there is nothing to unsubscribe from.
    if (TalkableClient* npc = talkableClient.get()) {
        npc->DialogFinished.Remove(this, &TalkWithNpcObjective::OnDialogFinished);
        npc->OnInteractionDone.Remove(this, &TalkWithNpcObjective::OnNpcTapped);
    }
}

void TalkWithNpcObjective::OnDialogFinished() {
    engine::Log::Info("Current tutorial step interaction!");
    // From here the NPC may leave without Update treating it as a missed talk.
    active_ = false;
    NotifyDone();
}

void TalkWithNpcObjective::OnNpcTapped() { HideArrows(); }

void TalkWithNpcObjective::OnCompletedAndInactiveStep() {
    PlayerObjective::OnCompletedAndInactiveStep();
    TalkableClient* npc = talkableClient.get();
    // With no NPC left there is nothing to clear away.
    if (!npc) return;
    engine::GameObject* go = npc->gameObject();
    go->SetActive(false);
    if (auto* waiting = go->GetComponent<WaitingClient>()) waiting->Disconnect();
    // An NPC that is also a StoreClient is taken out of the shopping list too, matched by object
    // identity, so the list keeps no entry for the deactivated client.
    if (auto* client = go->GetComponent<StoreClient>())
        if (ClientManager* clients = ClientManager::Instance())
            std::erase_if(clients->shoppingClients,
                          [client](const engine::Ref<StoreClient>& c) { return c.get() == client; });
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TalkWithNpcObjective)
