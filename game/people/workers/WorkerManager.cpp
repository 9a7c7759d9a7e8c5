/*
 * Passes requests for workers on to the scene's spawner and clears the store when the day ends.
 * Init hooks OnDayEnded to the day's end, and OnDestroy undoes that hook. The manager holds no
 * list of workers; the spawner does, so without a spawner the requests do nothing or return null.
 */
#include "game/people/workers/WorkerManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/flow/GameTimeManager.h"
#include "game/people/workers/WorkerNPC.h"
#include "game/people/workers/WorkerSpawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkerManager)

void WorkerManager::Configure(engine::Fields& f) {
    f("_workerSpawner", _workerSpawner)("_minMaxSpawnTime", _minMaxSpawnTime)("_spawnWorkers", _spawnWorkers);
}

void WorkerManager::Start() {
    _spawnTimer = 1.f;
    dayStateToken_ = GameTimeManager::e_OnDayStateChanged.Add([](DayStateType) {});
}

void WorkerManager::OnDestroy() {
    GameTimeManager::e_OnDayStateChanged.Remove(dayStateToken_);
    // The day-end token exists only once Init has run.
    if (initialized_) GameTimeManager::DayEnd.Remove(dayEndToken_);
}

void WorkerManager::Init() {
    // A second call must not subscribe again: OnDayEnded would run twice, and the first token
    // would be overwritten and never removed.
    if (initialized_) return;
    initialized_ = true;
    dayEndToken_ = GameTimeManager::DayEnd.Add([this] { OnDayEnded(); });
}

WorkerNPC* WorkerManager::SpawnWorker(const WorkerBrainProvider& brainProvider, WorkerService* workerService) {
    if (!_workerSpawner) {
        engine::Log::Error("worker manager: no worker spawner in the scene");
        return nullptr;
    }
    return _workerSpawner->Spawn(brainProvider, workerService);
}

void WorkerManager::SendWorkerHome(WorkerNPC* worker) {
    if (_workerSpawner) _workerSpawner->SendWorkerHome(worker);
}

void WorkerManager::OnWorkerWasHired(WorkerNPC* /*worker*/) {
    engine::Log::Info("<color=magenta>WORKER WAS HIRED</color>");
    // The hired worker stays, since StartWork sets it to Working before raising WorkerWasHired.
    if (_workerSpawner) _workerSpawner->SendWorkersWithoutJobHome();
}

void WorkerManager::OnDayEnded() {
    if (_workerSpawner) _workerSpawner->DestroyAllWorkersInstant();
}

}  // namespace game
