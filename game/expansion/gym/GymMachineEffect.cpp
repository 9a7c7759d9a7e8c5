/*
 * Switches one look of a gym machine on or off, showing its objects and running its particles
 * together, and reads the look's type from content.
 */
#include "game/expansion/gym/GymMachineEffect.h"

#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymMachineEffect)

void from_json(const nlohmann::json& j, GymMachineEffectType& type) {
    if (j == "Dirty" || j == 0) type = GymMachineEffectType::Dirty;
    else if (j == "Broke" || j == 1) type = GymMachineEffectType::Broke;
    else throw std::invalid_argument("a gym machine effect is Dirty or Broke, not " + j.dump());
}

void GymMachineEffect::Configure(engine::Fields& f) {
    f("Type", Type)("stateObjects", stateObjects)("particleSystems", particleSystems);
}

// GymMachine passes the current state again on placing and loading, so this may be called with a
// value that already holds. Empty references are skipped.
void GymMachineEffect::SetEffectActive(bool v) {
    for (const auto& go : stateObjects)
        if (go) go->SetActive(v);
    for (const auto& particles : particleSystems) {
        if (!particles) continue;
        if (v) particles->Play();
        else particles->Stop();
    }
}

}  // namespace game
