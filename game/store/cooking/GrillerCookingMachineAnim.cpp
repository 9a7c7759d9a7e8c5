#include "game/store/cooking/GrillerCookingMachineAnim.h"

#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GrillerCookingMachineAnim)

void GrillerCookingMachineAnim::Configure(engine::Fields& f) { f("smoke", smoke); }

void GrillerCookingMachineAnim::SetSmoke(bool on) {
    if (!smoke) return;
    // Smoke already in the air drifts away on its own when the emission stops.
    if (on) smoke->Play();
    else smoke->Stop(false);
}

}  // namespace game
