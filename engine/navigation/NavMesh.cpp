/*
 * Forwards path and position queries to a scene's NavMeshSystem. The overloads without a scene use
 * the current one and go through those that take it, where the missing scene is handled.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

float NavMeshPath::Length() const {
    float len = 0;
    // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7; with fewer than two corners the length
    // is 0.
    for (size_t i = 1; i < corners.size(); ++i) len += glm::distance(corners[i - 1], corners[i]);
    return len;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
    return CalculatePath(Scene::Current(), from, to, areaMask, path);
}

bool NavMesh::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(Scene::Current(), source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Scene* s, const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
    if (!s) {
        Log::Error("NavMesh: no scene to find a path in");
        // Clears what an earlier query left, so a caller that reuses the path does not follow the
        // old one.
        path.ClearCorners();
        return false;
    }
    return s->System<NavMeshSystem>().CalculatePath(from, to, path, areaMask);
}

bool NavMesh::SamplePosition(Scene* s, const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Reset before anything can fail, so an earlier hit is not mistaken for this query's result.
    hit = NavMeshHit{};
    if (!s) {
        Log::Error("NavMesh: no scene to sample");
        return false;
    }
    return s->System<NavMeshSystem>().SamplePosition(source, hit, maxDistance, areaMask);
}

}  // namespace engine
