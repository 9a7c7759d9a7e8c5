/*
 * Completes its step when JobsManager::CompleteAndClaimedJob is raised. SetActive adds the handler
 * and HandleDone removes it; the event is reached through the class, so neither has to look up a
 * manager instance.
 */
#include "game/tutorial/objectives/ClaimCompletedJobPaymentObjective.h"

#include "game/expansion/jobs/JobsManager.h"

namespace game {

void ClaimCompletedJobPaymentObjective::SetActive() {
    PlayerObjective::SetActive();
    JobsManager::CompleteAndClaimedJob.Add(this, &ClaimCompletedJobPaymentObjective::OnClaimed);
}

void ClaimCompletedJobPaymentObjective::HandleDone() {
    PlayerObjective::HandleDone();
    JobsManager::CompleteAndClaimedJob.Remove(this, &ClaimCompletedJobPaymentObjective::OnClaimed);
}

void ClaimCompletedJobPaymentObjective::OnClaimed() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ClaimCompletedJobPaymentObjective)
