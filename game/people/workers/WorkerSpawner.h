#pragma once
// Brings hired workers into the store: each at the next of the spawn points, every point
// once a pass in a new random order, with one of the worker looks. Keeps every worker
// present until it leaves for good.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerService;

class WorkerSpawner : public engine::Component {
    ENGINE_COMPONENT(WorkerSpawner)
public:
    std::vector<engine::Prefab> _templates;
    std::vector<engine::Ref<engine::GameObject>> _spawnPoints;
    // Not used in this game: workers looking for a job are not designed.
    std::vector<engine::Ref<engine::GameObject>> _waitForHirePositions;
    engine::Vec2 _minMaxWorkerSpeed{1.f, 1.f};

    void Configure(engine::Fields& f) override;

    // None, logged, when the scene gives no spawn point or no look.
    WorkerNPC* Spawn(const WorkerBrainProvider& brainProvider, WorkerService* workerService);
    void DestroyAllWorkersInstant();
    void SendWorkersWithoutJobHome();
    void SendAllWorkersHome();
    bool IsAnyWorkerHired() const;
    int SpawnedNPCCount() const;
    void SendWorkerHome(WorkerNPC* worker);
    static engine::Vec3 GetRandomPosition(const engine::Vec3& left, const engine::Vec3& right);
    static engine::Vec3 GetRandomPosition(const std::vector<engine::Ref<engine::GameObject>>& points);

    const std::vector<engine::Ref<WorkerNPC>>& SpawnedNPCs() const { return _spawnedNPCs; }

private:
    engine::GameObject* NextSpawnPoint();
    void OnWorkerWentHome(WorkerNPC* worker);

    std::optional<std::vector<engine::Ref<engine::GameObject>>> _spawnPointsShuffled;
    int _currentSpawnPointIndex = 0;
    std::vector<engine::Ref<WorkerNPC>> _spawnedNPCs;
};

}  // namespace game
