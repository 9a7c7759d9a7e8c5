/*
 * Runs a particle system for the length of a cooking run. Start and both ends of the run use the
 * same switch, which leaves the smoke off once Start has run.
 */
#pragma once
// The griller smokes while it cooks.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/cooking/ICookingMachineCookingAnim.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GrillerCookingMachineAnim : public engine::Component, public ICookingMachineCookingAnim {
    ENGINE_COMPONENT(GrillerCookingMachineAnim)
public:
    // May stay empty; the switch then does nothing.
    engine::Ref<engine::ParticleSystem> smoke;

    void Configure(engine::Fields& f) override;
    void StartBeginAnim() override { SetSmoke(true); }
    void StartEndAnim() override { SetSmoke(false); }

protected:
    void Start() override { SetSmoke(false); }

private:
    void SetSmoke(bool on);
};

}  // namespace game
