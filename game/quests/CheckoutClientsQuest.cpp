/*
 * Adds one step of progress for each checkout the game manager reports while the quest is active.
 * SetActive subscribes and HandleDone unsubscribes.
 */
#include "game/quests/CheckoutClientsQuest.h"

#include "game/flow/GameManager.h"

namespace game {

void CheckoutClientsQuest::SetActive() {
    QuestBase::SetActive();
    if (GameManager* gm = GameManager::Instance()) gm->OnCheckoutDone.Add(this, &CheckoutClientsQuest::OnCheckoutDone);
}

void CheckoutClientsQuest::HandleDone() {
    QuestBase::HandleDone();
    // Unsubscribed so that checkouts after the quest is done add no progress.
    if (GameManager* gm = GameManager::Instance())
        gm->OnCheckoutDone.Remove(this, &CheckoutClientsQuest::OnCheckoutDone);
}

void CheckoutClientsQuest::OnCheckoutDone() { Progress(1.f); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CheckoutClientsQuest)
