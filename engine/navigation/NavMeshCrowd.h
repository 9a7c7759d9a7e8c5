#pragma once
// The agents and standing obstacles that move on one navigation mesh, over Detour's
// crowd: each agent's parameters for the frame, the crowd's step, arrivals, and the poses
// written back to the transforms. The navigation system owns one for its mesh and says
// who joins and leaves; this holds no list of agents of its own.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshTypes.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

class NavMeshCrowd {
public:
    NavMeshCrowd();
    ~NavMeshCrowd();
    NavMeshCrowd(const NavMeshCrowd&) = delete;
    NavMeshCrowd& operator=(const NavMeshCrowd&) = delete;

    // A new, empty crowd for up to `capacity` members on the mesh; false (logged) when
    // Detour cannot set one up. Every agent and obstacle must join again.
    bool Reset(dtNavMesh* mesh, const dtNavMeshQuery* query, const dtQueryFilter* filter, int capacity,
               float maxAgentRadius);
    void Clear();
    explicit operator bool() const { return crowd_ != nullptr; }
    const dtCrowd* get() const { return crowd_.get(); }

    // Joins at `at`, a point on the mesh; false when the crowd is full.
    bool Add(NavMeshAgent* a, const Vec3& at);
    void Remove(NavMeshAgent* a);
    // A non-carving obstacle stands in the crowd as a member that never moves, at `at`.
    void AddObstacle(NavMeshObstacle* o, const Vec3& at, float radius, float height);
    void RemoveObstacle(NavMeshObstacle* o);
    void ForgetObstacle(NavMeshObstacle* o) { obstacles_.erase(o); }

    // Where the crowd has the agent; its transform's position when it is not a member.
    Vec3 Position(const NavMeshAgent* a) const;
    // Walks the agent along `path` (its polygons from where the agent stands).
    void Follow(NavMeshAgent* a, const NavMeshPath& path);
    // Stops the agent where it stands.
    void Halt(NavMeshAgent* a);

    // One step of every member: the agents' parameters for the frame, Detour's update,
    // then arrivals and each agent's pose written to its transform.
    void Step(const std::vector<NavMeshAgent*>& agents, float dt);

private:
    struct Obstacle {
        int index = -1;
        Vec3 pinned{0};
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };

    void PinObstacles();
    float Remaining(dtCrowdAgent& ag) const;
    float RemainingAfterUpdate(dtCrowdAgent& ag) const;

    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    const dtNavMeshQuery* query_ = nullptr;
    const dtQueryFilter* filter_ = nullptr;
    std::unordered_map<NavMeshObstacle*, Obstacle> obstacles_;
    long frame_ = 0;
};

}  // namespace engine
