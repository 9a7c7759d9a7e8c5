/*
 * Completes the step when the shared job status event reports a job that has reached Complete.
 */
#include "game/tutorial/objectives/WaitForCompleteJobObjective.h"

#include "game/expansion/jobs/ActiveJobDatabox.h"

namespace game {

void WaitForCompleteJobObjective::SetActive() {
    PlayerObjective::SetActive();
    ActiveJobDatabox::StatusChanged.Add(this, &WaitForCompleteJobObjective::OnStatusChanged);
}

void WaitForCompleteJobObjective::HandleDone() {
    PlayerObjective::HandleDone();
    ActiveJobDatabox::StatusChanged.Remove(this, &WaitForCompleteJobObjective::OnStatusChanged);
}

void WaitForCompleteJobObjective::OnStatusChanged(ActiveJobDatabox* job) {
    // Other status changes arrive here as well and are ignored. The job is not compared with a
    // particular one, so any completed job counts.
    if (job && job->Status == JobStatus::Complete) NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::WaitForCompleteJobObjective)
