#pragma once
// Records of the navigation queries.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshHit {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    bool hit = false;
};

// A path as the straight-line corners an agent walks through. A partial path ends at
// the reachable point nearest the target.
class NavMeshPath {
public:
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() {
        corners.clear();
        polys_.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Length along the corners.
    float Length() const;

private:
    friend class NavMeshSystem;
    friend class NavMeshCrowd;
    std::vector<uint32_t> polys_;  // the polygons it crosses, for agents
    Vec3 end_{0};
};

// How the mesh is cut from the scene: the agent's size, the steepest walkable slope,
// the tallest step, and the voxel size the geometry is sampled at.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;
    float agentSlope = 45.f;
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    int minRegionArea = 64;  // in cells: smaller islands are dropped
};

}  // namespace engine
