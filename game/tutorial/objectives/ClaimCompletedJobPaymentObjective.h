#pragma once
// A finished workshop job paid.
#include "game/tutorial/PlayerObjective.h"

namespace game {

class ClaimCompletedJobPaymentObjective : public PlayerObjective {
    ENGINE_COMPONENT(ClaimCompletedJobPaymentObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnClaimed();
};

}  // namespace game
