#pragma once
// The cooked food taken out of a machine.
#include "engine/core/Math.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class TakeCookedProductsObjective : public PlayerObjective {
    ENGINE_COMPONENT(TakeCookedProductsObjective)
public:
    bool ShowArrow = true;
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnPickedUp();
};

}  // namespace game
