#pragma once
// The cashier hire: each start in the day brings one cashier to the first checkout. A
// start at night brings none; the morning restart does.
#include "game/store/services/WorkerService.h"

namespace game {

class CashierWorkerService : public WorkerService {
public:
    void StartService() override;
    // The cashier's brain hears its own hire stop and sends the worker home.
    void StopService() override {}
};

}  // namespace game
