/*
 * Gives the start and the end of a cooking run one material each. Both go through Show, as does
 * Start, so the oven takes its resting look before it is first used.
 */
#pragma once
// The burger oven's heating element glows while it cooks.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/cooking/ICookingMachineCookingAnim.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class OvenBurgerCookingMachineAnim : public engine::Component, public ICookingMachineCookingAnim {
    ENGINE_COMPONENT(OvenBurgerCookingMachineAnim)
public:
    engine::Ref<engine::MeshRenderer> renderer;
    // Also ends the glow: if this is empty, the working material stays on after a run.
    std::shared_ptr<engine::Material> notWorkingMaterial;
    std::shared_ptr<engine::Material> workingMaterial;

    void Configure(engine::Fields& f) override;
    void StartBeginAnim() override { Show(workingMaterial); }
    void StartEndAnim() override { Show(notWorkingMaterial); }

protected:
    void Start() override { Show(notWorkingMaterial); }

private:
    void Show(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
