#pragma once
// The spray in the player's hand: it sprays while a cleaning goes on.
#include "engine/core/Object.h"
#include "game/player/PlayerTool.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SprayTool : public PlayerTool {
    ENGINE_COMPONENT(SprayTool)
public:
    engine::Ref<engine::ParticleSystem> particles;

    void Configure(engine::Fields& f) override;
    void StartUseAnimation() override;
    void StopUseAnimation() override;
};

}  // namespace game
