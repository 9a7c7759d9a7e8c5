/*
 * Asks the worker manager to spawn a worker, handing over this service's brain provider and the
 * service itself; at night, or when either the manager or the provider is absent, it logs and
 * returns.
 */
#include "game/store/services/CashierWorkerService.h"

#include "engine/core/Log.h"
#include "game/flow/GameTimeManager.h"
#include "game/people/workers/WorkerManager.h"

namespace game {

void CashierWorkerService::StartService() {
    engine::Log::Info("Try start service: CashierWorkerService");
    const GameTimeManager* clock = GameTimeManager::Instance();
    // Without a clock the night test is skipped and the spawn goes ahead.
    if (clock && clock->CurrentDayState() == DayStateType::Night) {
        engine::Log::Info("return");
        return;
    }
    engine::Log::Info("Try start: CashierWorkerService");
    WorkerManager* workers = WorkerManager::Instance();
    if (!workers || !brainProvider) {
        engine::Log::Error("CashierWorkerService: no worker manager or brain provider to bring a cashier");
        return;
    }
    workers->SpawnWorker(*brainProvider, this);
}

}  // namespace game
