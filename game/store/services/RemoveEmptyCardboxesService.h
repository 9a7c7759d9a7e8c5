#pragma once
// A one-off clean-up: every empty box lying in the store goes. A box in the player's hands
// stays.
#include "game/store/services/StoreService.h"

namespace game {

class RemoveEmptyCardboxesService : public StoreService {
public:
    bool CanRun() override;
    void StartService() override;
    void StopService() override {}
    void PlayUnlockSequence() override {}
};

}  // namespace game
