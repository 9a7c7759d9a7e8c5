/*
 * Starts and stops the particle effect along with the tool's use animation, and does nothing when
 * no effect is set.
 */
#include "game/expansion/jobs/SprayTool.h"

#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::SprayTool)

void SprayTool::Configure(engine::Fields& f) { f("particles", particles); }

void SprayTool::StartUseAnimation() {
    if (particles) particles->Play();
}

void SprayTool::StopUseAnimation() {
    if (particles) particles->Stop();
}

}  // namespace game
