#pragma once
// The box spawner: every delivery box on the floor is its child. New boxes appear at a
// random point of one of its spawn spheres; lost ones go back to its safe drop area.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Prefab;
class SphereCollider;
}  // namespace engine

namespace game {

class ObjectSpawner : public engine::Component {
    ENGINE_COMPONENT(ObjectSpawner)
public:
    std::vector<engine::Ref<engine::SphereCollider>> SpawnColliders;
    // Opposite corners of the safe drop area.
    engine::Ref<engine::GameObject> SaveAreaLeft;
    engine::Ref<engine::GameObject> SaveAreaRight;

    void Configure(engine::Fields& f) override;

    // At a random point of a random spawn sphere; without one (logged) in the safe area,
    // so a delivered or taken-out box always comes out.
    engine::GameObject* SpawnObject(const engine::Prefab& objectTemplate);
    // None (logged) when the template is missing.
    engine::GameObject* SpawnObject(const engine::Prefab& objectTemplate, const engine::Vec3& point);
    // A random point of the safe area; the spawner's own place when it has no corners.
    engine::Vec3 GetSaveAreaPosition() const;
};

}  // namespace game
