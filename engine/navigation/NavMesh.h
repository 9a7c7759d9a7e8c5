#pragma once
// Path and position queries on the navigation mesh of the current scene, or of the
// scene given first (a component passes its scene()); without a scene they log an error.
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshTypes.h"

namespace engine {

class Scene;

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);
    static bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool CalculatePath(Scene* scene, const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);
    static bool SamplePosition(Scene* scene, const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace engine
