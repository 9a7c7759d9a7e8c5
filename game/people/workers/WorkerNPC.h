#pragma once
// A worker figure in the store: walks on the navigation mesh, runs its brain every frame
// while it works, and leaves for good either by walking home or at once at day end.
// Tapping it does nothing.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/Interactable.h"
#include "game/people/workers/IWorkerBrain.h"
#include "game/people/workers/WorkerNPCBaseData.h"
#include "game/people/workers/WorkerState.h"

namespace engine {
class Outline;
}

namespace game {

class WalkingClient;
class WorkerModel;

class WorkerNPC : public Interactable {
    ENGINE_COMPONENT(WorkerNPC)
public:
    engine::Ref<WalkingClient> _walkingClient;
    engine::Ref<WorkerModel> _workerModel;
    engine::Ref<engine::Outline> _outline;
    WorkerState State = WorkerState::LookingForJob;
    // Raised when the worker leaves for good (arrived home or removed at once).
    engine::Event<WorkerNPC*> WorkerWentHome;
    // Raised when the worker starts working.
    engine::Event<WorkerNPC*> WorkerWasHired;

    void Configure(engine::Fields& f) override;

    // Walks to the point (or the nearest walkable point near it); `reached` runs on arrival.
    // Without a path the worker stays where it is.
    bool Walk(const engine::Vec3& destination, std::function<void()> reached);
    void GoHome();
    void DestroyInstant();
    void PlayIdleAnimation();
    void PlayInteractionAnimation();
    void Setup(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> brain);
    void ResetActionTimer();
    // Sets the brain and starts the work; the spawner's last steps.
    void SetBrain(std::unique_ptr<IWorkerBrain> brain) { _brain = std::move(brain); }
    void StartWork();

    WorkerNPCBaseData& BaseData() { return _baseData; }
    const WorkerNPCBaseData& BaseData() const { return _baseData; }
    IWorkerBrain* Brain() const { return _brain.get(); }

    void ShowOutlineImpl(bool flag) override;
    void OnInteractionAction(InteractionSystem* sourceContext) override;

protected:
    void Awake() override;
    void Update() override;

private:
    WorkerNPCBaseData _baseData;
    std::unique_ptr<IWorkerBrain> _brain;
};

}  // namespace game
