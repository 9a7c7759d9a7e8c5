#pragma once
// One of a gym machine's state looks (dirt, damage): scene objects shown and particle
// systems played while the machine is in that state.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

enum class GymMachineEffectType { Dirty = 0, Broke = 1 };
// Content writes "Dirty" or "Broke", or their numbers; anything else is refused.
void from_json(const nlohmann::json& j, GymMachineEffectType& type);

class GymMachineEffect : public engine::Component {
    ENGINE_COMPONENT(GymMachineEffect)
public:
    GymMachineEffectType Type = GymMachineEffectType::Dirty;
    std::vector<engine::Ref<engine::GameObject>> stateObjects;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    void Configure(engine::Fields& f) override;
    void SetEffectActive(bool v);
};

}  // namespace game
