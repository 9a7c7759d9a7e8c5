#pragma once
// A one-off clean-up: every product box lying in the store that holds units goes into the
// warehouse stock, and the box goes. A box in the player's hands stays.
#include "game/store/services/StoreService.h"

namespace game {

class CardboxGeneral;

class MoveCardboxesToWarehouse : public StoreService {
public:
    bool CanRun() override;
    void StartService() override;
    void StopService() override {}
    void PlayUnlockSequence() override {}

    static bool Qualifies(CardboxGeneral* box);
};

}  // namespace game
