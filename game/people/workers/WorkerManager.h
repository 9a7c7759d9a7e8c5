#pragma once
// The entry point of hired workers: a worker hire asks it for a worker, and at day end it
// removes every worker still present, wherever it is. Workers are never saved; a running
// hire brings a new one each morning.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerService;
class WorkerSpawner;

class WorkerManager : public Singleton<WorkerManager> {
    ENGINE_COMPONENT(WorkerManager)
public:
    engine::Ref<WorkerSpawner> _workerSpawner;
    // Timed spawning of job-seeking workers is not designed in this game: kept, not read.
    engine::Vec2 _minMaxSpawnTime{5.f, 10.f};
    bool _spawnWorkers = false;
    float _spawnTimer = 0.f;

    void Configure(engine::Fields& f) override;

    // Called once by the start-up sequence, after the store services.
    void Init();
    WorkerNPC* SpawnWorker(const WorkerBrainProvider& brainProvider, WorkerService* workerService);
    void SendWorkerHome(WorkerNPC* worker);
    void OnWorkerWasHired(WorkerNPC* worker);
    WorkerSpawner* Spawner() const { return _workerSpawner.get(); }
    // Sales the workers booked since the scene started; for the run report.
    void OnWorkerBookedSale() { ++salesBooked_; }
    int SalesBooked() const { return salesBooked_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDayEnded();

    bool initialized_ = false;
    int salesBooked_ = 0;
    engine::EventToken dayStateToken_;
    engine::EventToken dayEndToken_;
};

}  // namespace game
