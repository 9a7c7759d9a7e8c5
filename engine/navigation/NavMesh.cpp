#include "engine/navigation/NavMesh.h"

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

float NavMeshPath::Length() const {
    float len = 0;
    for (size_t i = 1; i < corners.size(); ++i) len += glm::distance(corners[i - 1], corners[i]);
    return len;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
    Scene* s = Scene::Current();
    if (!s) {
        path.ClearCorners();
        return false;
    }
    return s->System<NavMeshSystem>().CalculatePath(from, to, path, areaMask);
}

bool NavMesh::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    Scene* s = Scene::Current();
    hit = NavMeshHit{};
    return s && s->System<NavMeshSystem>().SamplePosition(source, hit, maxDistance, areaMask);
}

}  // namespace engine
