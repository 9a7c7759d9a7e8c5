/*
 * Completes its tutorial step on a JobsManager::OnAcceptJob event, whichever job was accepted;
 * SetActive adds the handler and HandleDone removes the same one.
 */
#include "game/tutorial/objectives/AcceptJobObjective.h"

#include "game/expansion/jobs/JobsManager.h"

namespace game {

void AcceptJobObjective::SetActive() {
    PlayerObjective::SetActive();
    JobsManager::OnAcceptJob.Add(this, &AcceptJobObjective::OnAcceptJob);
}

void AcceptJobObjective::HandleDone() {
    PlayerObjective::HandleDone();
    JobsManager::OnAcceptJob.Remove(this, &AcceptJobObjective::OnAcceptJob);
}

void AcceptJobObjective::OnAcceptJob() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AcceptJobObjective)
