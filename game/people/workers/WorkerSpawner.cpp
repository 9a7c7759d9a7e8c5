/*
 * Creates worker figures, equips them and tracks them until they leave. Spawn picks a point and a
 * look, instantiates the figure, gives it brain and home, and starts its work. It also adds the
 * worker to _spawnedNPCs, and the worker's WorkerWentHome event brings OnWorkerWentHome to take it
 * out again. Since leaving changes that list, the methods that send away or destroy several
 * workers loop over a copy.
 */
#include "game/people/workers/WorkerSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/core/Utils.h"
#include "game/people/workers/WorkerBrainProvider.h"
#include "game/people/workers/WorkerNPC.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkerSpawner)

void WorkerSpawner::Configure(engine::Fields& f) {
    f("_templates", _templates)("_spawnPoints", _spawnPoints)("_waitForHirePositions", _waitForHirePositions)(
        "_minMaxWorkerSpeed", _minMaxWorkerSpeed);
}

// Deals the points out like a deck of cards from a shuffled copy, made on the first call, so
// _spawnPoints keeps its order. The list must not be empty, which Spawn checks beforehand.
engine::GameObject* WorkerSpawner::NextSpawnPoint() {
    if (!_spawnPointsShuffled) {
        _spawnPointsShuffled = _spawnPoints;
        Utils::ShuffleList(*_spawnPointsShuffled);
    }
    auto& points = *_spawnPointsShuffled;
    engine::GameObject* point = points[static_cast<size_t>(_currentSpawnPointIndex)].get();
    // With three points, indices 0, 1 and 2 are dealt; the third call raises the index to 3, which
    // resets it to 0 and reshuffles. A point dealt last may therefore come first in the next pass.
    if (++_currentSpawnPointIndex >= static_cast<int>(points.size())) {
        _currentSpawnPointIndex = 0;
        Utils::ShuffleList(points);
    }
    return point;
}

WorkerNPC* WorkerSpawner::Spawn(const WorkerBrainProvider& brainProvider, WorkerService* workerService) {
    if (_spawnPoints.empty() || _templates.empty()) {
        engine::Log::Error("worker spawner {}: needs a spawn point and a worker look", gameObject()->name());
        return nullptr;
    }
    engine::GameObject* point = NextSpawnPoint();
    // An empty point reference falls back to the spawner's own position.
    const engine::Vec3 at = point ? point->transform()->position() : transform()->position();
    const engine::Prefab& look =
        _templates[static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(_templates.size())))];
    engine::GameObject* go = scene()->Instantiate(look, at, engine::Quat(1, 0, 0, 0), transform());
    WorkerNPC* worker = go ? go->GetComponent<WorkerNPC>() : nullptr;
    if (!worker) {
        engine::Log::Error("worker spawner {}: the look {} is not a worker", gameObject()->name(), look.name());
        // The instance already exists in the scene, so a look without a WorkerNPC must be removed
        // again.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    // Subscribed before the work starts, so that a worker leaving at any later moment is dropped
    // from the list.
    worker->WorkerWentHome.Add(this, &WorkerSpawner::OnWorkerWentHome);
    _spawnedNPCs.emplace_back(worker);
    WorkerNPCBaseData data;
    // A draw of 0.25 gives the seed 250000.
    data.Seed = static_cast<int>(std::trunc(engine::Random::Simulation().Value() * 1000000.f));
    data.WorkSpeed = engine::Random::Simulation().Range(_minMaxWorkerSpeed.x, _minMaxWorkerSpeed.y);
    data.HomePosition = at;
    // Brain and home position must be in place before StartWork, which initializes the brain;
    // GoHome walks to that position.
    worker->SetBrain(brainProvider.Get(worker, workerService));
    worker->BaseData() = data;
    worker->CanInteract = true;
    worker->State = WorkerState::LookingForJob;
    worker->StartWork();
    engine::Log::Info("Spawned worker!");
    return worker;
}

void WorkerSpawner::OnWorkerWentHome(WorkerNPC* worker) {
    // Dead references are swept out along with the leaving worker.
    std::erase_if(_spawnedNPCs, [worker](const engine::Ref<WorkerNPC>& w) { return !w || w.get() == worker; });
}

void WorkerSpawner::DestroyAllWorkersInstant() {
    // DestroyInstant raises WorkerWentHome, whose handler erases from _spawnedNPCs; looping over
    // the list itself would invalidate the iterators.
    const auto workers = _spawnedNPCs;
    for (const auto& w : workers)
        if (w) w->DestroyInstant();
    std::erase_if(_spawnedNPCs, [](const engine::Ref<WorkerNPC>& w) { return !w || w->gameObject()->IsDestroying(); });
}

void WorkerSpawner::SendWorkersWithoutJobHome() {
    const auto workers = _spawnedNPCs;
    // Workers already going home match as well, but GoHome returns early for them.
    for (const auto& w : workers)
        if (w && w->State != WorkerState::Working) w->GoHome();
}

void WorkerSpawner::SendAllWorkersHome() {
    const auto workers = _spawnedNPCs;
    for (const auto& w : workers)
        if (w) w->GoHome();
}

bool WorkerSpawner::IsAnyWorkerHired() const {
    return std::any_of(_spawnedNPCs.begin(), _spawnedNPCs.end(),
                       [](const auto& w) { return w && w->State == WorkerState::Working; });
}

// Includes workers still walking home; IsAnyWorkerHired does not.
int WorkerSpawner::SpawnedNPCCount() const {
    return static_cast<int>(
        std::count_if(_spawnedNPCs.begin(), _spawnedNPCs.end(), [](const auto& w) { return bool(w); }));
}

void WorkerSpawner::SendWorkerHome(WorkerNPC* worker) {
    if (worker) worker->GoHome();
}

engine::Vec3 WorkerSpawner::GetRandomPosition(const engine::Vec3& left, const engine::Vec3& right) {
    // One draw scales all axes, so the point lies on the straight line between the two: from
    // (0,0,0) to (4,0,2), a draw of 0.25 gives (1,0,0.5).
    return left + (right - left) * engine::Random::Simulation().Value();
}

engine::Vec3 WorkerSpawner::GetRandomPosition(const std::vector<engine::Ref<engine::GameObject>>& points) {
    if (points.empty()) return engine::Vec3{0};
    const auto& p = points[static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(points.size())))];
    return p ? p->transform()->position() : engine::Vec3{0};
}

}  // namespace game
