/*
 * Runs one mesh walk at a time: TryMove gives the agent a complete path and stores the callback,
 * Update polls the remaining distance, and EndWalk runs the callback once the person has arrived
 * or is blocked. A newer successful TryMove drops the earlier callback without running it.
 * GoToLinear works apart from this, with the agent off and a tween that ends in the object's
 * destruction.
 */
#include "game/people/WalkingClient.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WalkingClient)

void WalkingClient::Configure(engine::Fields& f) { f("agentSpeed", agentSpeed); }

void WalkingClient::Awake() { agent = GetComponent<engine::NavMeshAgent>(); }

bool WalkingClient::TryMove(const engine::Vec3& destination, OnMoveDone moveCompleted) {
    if (!agent || !agent->enabled()) return false;
    engine::NavMeshPath path;
    if (!agent->CalculatePath(destination, path) || path.status != engine::NavMeshPathStatus::PathComplete)
        return false;
    if (!agent->SetPath(path)) return false;
    moveDone = std::move(moveCompleted);
    checkDestinationReached = true;
    closest_ = agent->remainingDistance();
    stalled_ = 0;
    return true;
}

bool WalkingClient::TryMoveToOrClosest(const engine::Vec3& destination, OnMoveDone moveCompleted) {
    // The callback is passed as a copy, because the second attempt below still needs it.
    if (TryMove(destination, moveCompleted)) return true;
    engine::NavMeshHit hit;
    if (!scene()->System<engine::NavMeshSystem>().SamplePosition(destination, hit, closestPointDistance) || !hit.hit)
        return false;
    return TryMove(hit.position, std::move(moveCompleted));
}

void WalkingClient::Update() {
    if (!checkDestinationReached || !agent) return;
    const float remaining = agent->remainingDistance();
    if (remaining < arrivalDistance || Blocked(remaining)) EndWalk();
}

bool WalkingClient::Blocked(float remaining) {
    // Progress counts from the best distance so far: with 1.2 left, 1.16 still adds to the stall,
    // while 1.14 resets it.
    if (remaining < closest_ - blockedWalkProgress) {
        closest_ = remaining;
        stalled_ = 0;
        return false;
    }
    stalled_ += engine::Time::deltaTime();
    return stalled_ >= blockedWalkTime && remaining < blockedWalkDistance;
}

void WalkingClient::EndWalk() {
    // Path and flag are cleared before the callback runs; afterwards they would wipe out a walk it
    // had just started.
    agent->ResetPath();
    checkDestinationReached = false;
    // The callback may start the next walk, which sets a callback of its own.
    OnMoveDone done = std::move(moveDone);
    moveDone = nullptr;
    if (done) done();
}

void WalkingClient::GoToLinear(const engine::Vec3& dest) {
    // The street walk leaves the navigation out: an agent would pull the person back
    // onto the mesh every frame.
    if (agent) agent->SetEnabled(false);
    // The lower bound keeps the duration above zero for a person already at the end. Seven units
    // at speed 3.5 take two seconds.
    const float distance = std::max(glm::distance(transform()->position(), dest), minLinearDistance);
    tw = engine::tween::DOMove(transform(), dest, distance / agentSpeed)
             .SetEase(engine::Ease::Linear)
             .SetLink(this)
             .OnComplete([this] { DestroyMe(); });
}

void WalkingClient::DestroyMe() { engine::Destroy(gameObject()); }

}  // namespace game
