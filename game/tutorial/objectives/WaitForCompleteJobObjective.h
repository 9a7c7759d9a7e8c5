/*
 * Declares a step that listens for job status changes between activation and completion.
 */
#pragma once
// A workshop job finished.
#include "game/tutorial/PlayerObjective.h"

namespace game {

// Forward declaration is enough, since only a pointer is used here.
struct ActiveJobDatabox;

class WaitForCompleteJobObjective : public PlayerObjective {
    ENGINE_COMPONENT(WaitForCompleteJobObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnStatusChanged(ActiveJobDatabox* job);
};

}  // namespace game
