/*
 * Completes the step once the checkout count read from DataSaver reaches CheckoutsNumber, testing
 * it at each OnCheckoutDone event. The step keeps no counter of its own, so the progress text and
 * the completion test read the same number.
 */
#include "game/tutorial/objectives/CheckoutObjective.h"

#include "engine/core/Fields.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/text/LocalizationManager.h"

namespace game {

namespace {
int SavedCheckouts() {
    DataSaver* saver = DataSaver::Instance();
    return saver ? saver->GetCheckouts() : 0;
}
}  // namespace

void CheckoutObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("CheckoutsNumber", CheckoutsNumber);
}

void CheckoutObjective::SetActive() {
    PlayerObjective::SetActive();
    if (GameManager* gm = GameManager::Instance()) gm->OnCheckoutDone.Add(this, &CheckoutObjective::OnCheckoutDone);
}

void CheckoutObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (GameManager* gm = GameManager::Instance()) gm->OnCheckoutDone.Remove(this, &CheckoutObjective::OnCheckoutDone);
}

void CheckoutObjective::OnCheckoutDone() {
    // With a target of 20, a count of 19 only refreshes the panel, while 20 marks the step
    // complete first, so that the manager already sees the flag when notified.
    if (SavedCheckouts() >= CheckoutsNumber) stepCompleted = true;
    NotifyManager();
}

std::string CheckoutObjective::GetDesctiption() {
    return LocalizationManager::GetLocalizedString(description) + " " + std::to_string(SavedCheckouts()) + "/" +
           std::to_string(CheckoutsNumber);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CheckoutObjective)
