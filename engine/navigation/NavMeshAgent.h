#pragma once
// Walks its object along the navigation mesh. Paths are found at once (never in the
// background), so pathPending is always false; the scene's NavMeshSystem moves every
// agent once a frame after Update, with avoidance of the other agents.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshTypes.h"

namespace engine {

class NavMeshAgent : public Component {
    ENGINE_COMPONENT(NavMeshAgent)
public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    bool updatePosition = true;
    bool updateRotation = true;

    void Configure(Fields& f) override;

    bool SetDestination(const Vec3& target);
    // Where it was sent; a partial path ends short of it, and a new mesh is searched
    // for a way there again.
    Vec3 destination() const { return destination_; }
    bool CalculatePath(const Vec3& target, NavMeshPath& path);
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    void Stop() { isStopped_ = true; }
    void Resume() { isStopped_ = false; }
    // Along the path from where the agent is; 0 without a path.
    float remainingDistance() const { return hasPath_ ? remaining_ : 0.f; }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    Vec3 velocity() const { return velocity_; }
    bool Warp(const Vec3& position);
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    const NavMeshPath& path() const { return path_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    friend class NavMeshCrowd;
    int crowdIndex_ = -1;
    uint64_t sig_ = 0;  // transform state as the system last wrote it
    bool isStopped_ = false;
    bool hasPath_ = false;
    bool arrived_ = false;
    float remaining_ = 0;
    Vec3 destination_{0};
    Vec3 velocity_{0};
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
    NavMeshPath path_;
};

}  // namespace engine
