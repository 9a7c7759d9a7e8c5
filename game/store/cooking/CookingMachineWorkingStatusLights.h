#pragma once
// The two lamps of a cooking machine: the working lamp lights while it cooks, the ready
// lamp blinks once a second while cooked food waits to be taken.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class CookingMachineWorkingStatusLights : public engine::Component {
    ENGINE_COMPONENT(CookingMachineWorkingStatusLights)
public:
    enum class States { Disabled = 0, Working = 1, Ready = 2 };
    // Each half of the ready lamp's blink, seconds.
    static constexpr float blinkHalf = 0.5f;

    std::shared_ptr<engine::Material> disabledMaterial;
    std::shared_ptr<engine::Material> workingMaterial;
    std::shared_ptr<engine::Material> readyMaterial;
    engine::Ref<engine::MeshRenderer> workingRenderer;
    engine::Ref<engine::MeshRenderer> readyRenderer;
    States state = States::Disabled;
    engine::Sequence blinkingSequence;

    void Configure(engine::Fields& f) override;
    void SetState(States value);
    States GetState() const { return state; }
    void UpdateRenderers();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void Show(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
