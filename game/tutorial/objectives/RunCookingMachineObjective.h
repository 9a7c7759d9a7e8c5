/*
 * Declares a step that ties a cooking-start listener to its activation and completion.
 */
#pragma once
// A cooking machine started.
#include "engine/core/Math.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class RunCookingMachineObjective : public PlayerObjective {
    ENGINE_COMPONENT(RunCookingMachineObjective)
public:
    // When false, SetActive skips the machine search but still listens.
    bool ShowArrow = true;
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnStartedCooking();
};

}  // namespace game
