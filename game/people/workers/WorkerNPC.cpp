/*
 * Carries a worker from its first day of work to its removal, with State deciding what runs.
 * StartWork sets Working and initializes the brain, and Update then ticks it each frame. GoHome
 * and DestroyInstant both shut a working brain down, raise WorkerWentHome and destroy the object,
 * the first only after the walk back.
 */
#include "game/people/workers/WorkerNPC.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "game/people/WalkingClient.h"
#include "game/people/workers/WorkerModel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkerNPC)

void WorkerNPC::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("_walkingClient", _walkingClient)("_workerModel", _workerModel)("_outline", _outline);
}

void WorkerNPC::Awake() {
    // A look names only what it moves elsewhere; the walker and outline sit on the figure.
    if (!_walkingClient) _walkingClient = gameObject()->GetComponent<WalkingClient>();
    // Only references left empty are filled in, so a configured one wins. The model is searched
    // for among the children too.
    if (!_workerModel) _workerModel = gameObject()->GetComponentInChildren<WorkerModel>(true);
    if (!_outline) _outline = gameObject()->GetComponent<engine::Outline>();
}

void WorkerNPC::Update() {
    Interactable::Update();
    if (State == WorkerState::Working && _brain) _brain->Tick();
}

bool WorkerNPC::Walk(const engine::Vec3& destination, std::function<void()> reached) {
    const bool found =
        _walkingClient && _walkingClient->TryMoveToOrClosest(destination, [this, reached = std::move(reached)] {
            // Idle comes first, so that an animation started by the callback is not overridden by
            // it.
            PlayIdleAnimation();
            if (reached) reached();
        });
    engine::Log::Info("Trying to walk to {0}, path found: {1}",
                      fmt::format("({:.2f}, {:.2f}, {:.2f})", destination.x, destination.y, destination.z), found);
    // Without a path the figure must not play its walk on the spot.
    if (found && _workerModel) _workerModel->PlayWalkingAnimation();
    return found;
}

void WorkerNPC::GoHome() {
    // Shutdown runs before State changes and only while Working, so a repeated GoHome neither
    // shuts the brain down twice nor starts a second walk.
    if (State == WorkerState::Working && _brain) _brain->Shutdown();
    if (State == WorkerState::GoingHome) return;
    CanInteract = false;
    State = WorkerState::GoingHome;
    Walk(_baseData.HomePosition, [this] {
        WorkerWentHome.Raise(this);
        engine::Destroy(gameObject());
    });
}

void WorkerNPC::DestroyInstant() {
    // For a worker already on its way home this is skipped, as GoHome has shut its brain down.
    if (State == WorkerState::Working && _brain) _brain->Shutdown();
    // Raised before Destroy, so listeners such as the spawner still receive a usable worker.
    WorkerWentHome.Raise(this);
    engine::Destroy(gameObject());
}

void WorkerNPC::PlayIdleAnimation() {
    if (_workerModel) _workerModel->PlayIdleAnimation();
}

void WorkerNPC::PlayInteractionAnimation() {
    if (_workerModel) _workerModel->PlayInteractionAnimation();
}

void WorkerNPC::Setup(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> brain) {
    _baseData = data;
    _brain = std::move(brain);
    State = WorkerState::LookingForJob;
    CanInteract = true;
    StartWork();
}

void WorkerNPC::StartWork() {
    // Working is set before Initialize, so a GoHome or DestroyInstant called during it would still
    // shut the brain down. Listeners of WorkerWasHired find the brain initialized.
    State = WorkerState::Working;
    if (_brain) _brain->Initialize();
    WorkerWasHired.Raise(this);
}

void WorkerNPC::ResetActionTimer() {
    if (_brain) _brain->ResetTimer();
}

void WorkerNPC::ShowOutlineImpl(bool flag) {
    if (_outline) _outline->SetEnabled(flag);
}

void WorkerNPC::OnInteractionAction(InteractionSystem* /*sourceContext*/) {}

}  // namespace game
