#pragma once
// The fryer lowers its baskets into the oil while it cooks; the oil rises as they go in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/cooking/ICookingMachineCookingAnim.h"

namespace engine {
class GameObject;
}

namespace game {

class FrierCookingMachineAnim : public engine::Component, public ICookingMachineCookingAnim {
    ENGINE_COMPONENT(FrierCookingMachineAnim)
public:
    static constexpr float basketTime = 0.3f;
    static constexpr float oilTime = 0.5f;

    std::vector<engine::Ref<engine::GameObject>> shelvesContainers;
    float defaultShelvesYPosition = 0;
    float cookingShelvesYPosition = 0;
    engine::Ref<engine::GameObject> fryoil;
    float defaultFryoilScale = 1;

    void Configure(engine::Fields& f) override;
    void StartBeginAnim() override { Play(cookingShelvesYPosition, defaultFryoilScale); }
    void StartEndAnim() override { Play(defaultShelvesYPosition, 0); }

protected:
    void Start() override;

private:
    void Play(float basketY, float oilScaleY);
};

}  // namespace game
