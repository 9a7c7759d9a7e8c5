#pragma once
// A workshop job offer accepted.
#include "game/tutorial/PlayerObjective.h"

namespace game {

class AcceptJobObjective : public PlayerObjective {
    ENGINE_COMPONENT(AcceptJobObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnAcceptJob();
};

}  // namespace game
