/*
 * Instantiates a prefab at a world point and hangs the copy under the spawner. The overload
 * without a point picks a random live sphere and a random spot inside it, then hands over to the
 * overload with a point, so placement and parenting happen in one place. Randomness comes from the
 * Simulation generator throughout.
 */
#include "game/store/premises/ObjectSpawner.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ObjectSpawner)

void ObjectSpawner::Configure(engine::Fields& f) {
    f("SpawnColliders", SpawnColliders)("SaveAreaLeft", SaveAreaLeft)("SaveAreaRight", SaveAreaRight);
}

namespace {
// Rejection sampling: points are drawn from the cube of side 2 until one falls within the unit
// sphere. (0.9, 0.9, 0) has squared length 1.62 and is redrawn; (0.5, 0.5, 0.5) gives 0.75 and is
// kept. This keeps the spread even through the volume.
engine::Vec3 InsideUnitSphere() {
    for (;;) {
        const engine::Vec3 p{engine::Random::Simulation().Range(-1.f, 1.f),
                             engine::Random::Simulation().Range(-1.f, 1.f),
                             engine::Random::Simulation().Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}
}  // namespace

engine::GameObject* ObjectSpawner::SpawnObject(const engine::Prefab& objectTemplate) {
    std::vector<engine::SphereCollider*> spheres;
    for (const auto& s : SpawnColliders)
        if (s) spheres.push_back(s.get());
    if (spheres.empty()) {
        engine::Log::Error("box spawner {} has no spawn sphere: {} comes out at the safe drop area",
                           gameObject()->name(), objectTemplate.name());
        return SpawnObject(objectTemplate, GetSaveAreaPosition());
    }
    const engine::SphereCollider* sphere =
        spheres[static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(spheres.size())))];
    const engine::Vec3 point = sphere->transform()->position() + InsideUnitSphere() * sphere->radius;
    return SpawnObject(objectTemplate, point);
}

engine::GameObject* ObjectSpawner::SpawnObject(const engine::Prefab& objectTemplate, const engine::Vec3& point) {
    engine::GameObject* copy = gameObject()->scene()->Instantiate(objectTemplate);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(point);
    copy->transform()->SetParent(transform(), true);
    return copy;
}

// The three draws come before the corner check, so each call advances the generator equally, with
// or without corners.
engine::Vec3 ObjectSpawner::GetSaveAreaPosition() const {
    const float rx = engine::Random::Simulation().Value();
    const float ry = engine::Random::Simulation().Value();
    const float rz = engine::Random::Simulation().Value();
    if (!SaveAreaLeft || !SaveAreaRight) return transform()->position();
    const engine::Vec3 a = SaveAreaLeft->transform()->position();
    const engine::Vec3 b = SaveAreaRight->transform()->position();
    // Each axis is blended by its own factor: corners (0, 0, 0) and (4, 2, 6) with factors 0.5,
    // 0.5, 0.25 give (2, 1, 1.5). The corners may be given in either order.
    return a + (b - a) * engine::Vec3{rx, ry, rz};
}

}  // namespace game
