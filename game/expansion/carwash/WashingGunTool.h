#pragma once
// The washing gun in the player's hand. While the hand wash runs and a finger presses
// the right two thirds of the screen, the gun aims where the player looks: every frame
// it hits a client car the wash goes on, and its spray (with the bay's effect on the
// car) stays on until 0.2 s pass without a hit, or the gun is put away.
#include "engine/core/Object.h"
#include "game/player/PlayerTool.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class WashingGunTool : public PlayerTool {
    ENGINE_COMPONENT(WashingGunTool)
public:
    static constexpr float sprayHold = 0.2f;

    float rayDistance = 2.f;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Camera> camera;
    float lastHitTime = -1e9f;
    bool particlesActive = false;

    void Configure(engine::Fields& f) override;
    void StartUseAnimation() override {}
    void StopUseAnimation() override {}

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool HitsCar();
    void SetSpray(bool on);
};

}  // namespace game
