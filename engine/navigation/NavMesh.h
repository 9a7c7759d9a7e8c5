#pragma once
// Path and position queries on the current scene's navigation mesh.
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshTypes.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);
    static bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace engine
