#pragma once
// Moves a person: along the navigation mesh with an arrival callback (customers and
// workers), or in a straight timed line that ends with the person's removal (passers-by).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

// What a walk runs once on arrival; each walk brings its own.
using OnMoveDone = std::function<void()>;

class WalkingClient : public engine::Component {
    ENGINE_COMPONENT(WalkingClient)
public:
    // A walk counts as arrived once less than this is left of its path.
    static constexpr float arrivalDistance = 0.1f;
    // How far from an unreachable destination the nearest walkable point may lie.
    static constexpr float closestPointDistance = 5.f;
    static constexpr float minLinearDistance = 0.01f;
    // A walk that gets no nearer its end for blockedWalkTime while closer than
    // blockedWalkDistance ends there: someone else stands on the spot, and waiting for
    // the last few centimetres would hold the person for ever.
    static constexpr float blockedWalkTime = 2.f;
    static constexpr float blockedWalkDistance = 1.5f;
    static constexpr float blockedWalkProgress = 0.05f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Tween tw;
    // Speed of the straight-line walk; the agent's own speed comes with the template.
    float agentSpeed = 3.5f;
    OnMoveDone moveDone;
    bool checkDestinationReached = false;

    void Configure(engine::Fields& f) override;

    // Starts a walk only on a complete path; otherwise changes nothing, so a walk under way
    // goes on with its own callback.
    bool TryMove(const engine::Vec3& destination, OnMoveDone moveCompleted);
    // The destination, or else the nearest walkable point within closestPointDistance.
    bool TryMoveToOrClosest(const engine::Vec3& destination, OnMoveDone moveCompleted);
    // Straight to `dest` at agentSpeed, then the person is removed.
    void GoToLinear(const engine::Vec3& dest);
    void DestroyMe();

    // Whether the arrival of the current walk is awaited; for tests and the report.
    bool IsWalking() const { return checkDestinationReached; }

protected:
    void Awake() override;
    void Update() override;

private:
    void EndWalk();
    bool Blocked(float remaining);

    float closest_ = 0;
    float stalled_ = 0;
};

}  // namespace game
