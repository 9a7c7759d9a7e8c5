#pragma once
// Opens the workshop for good, with a short show of its doors opening. The workshop has no
// job clients in this game, so the scene's services list leaves this service out.
#include "game/store/services/StoreService.h"

namespace game {

class WorkshopStoreService : public StoreService {
public:
    static constexpr float openAt = 0.5f;
    static constexpr float showEndsAt = 4.f;

    bool CanRun() override { return true; }
    void StartService() override;
    void StopService() override;
    void PlayUnlockSequence() override;
};

}  // namespace game
