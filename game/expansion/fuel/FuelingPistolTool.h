#pragma once
// The nozzle in the player's hand, for the fuels it fits, with its hose drawn from the
// nozzle's tip to the pump it came from.
#include <vector>

#include "engine/core/Object.h"
#include "game/player/PlayerTool.h"

namespace engine {
class LineRenderer;
}

namespace game {

class FuelType;

class FuelingPistolTool : public PlayerTool {
    ENGINE_COMPONENT(FuelingPistolTool)
public:
    std::vector<const FuelType*> acceptableFuelTypes;
    engine::Ref<engine::GameObject> pistolEnd;
    engine::Ref<engine::LineRenderer> lineRenderer;
    // Where the hose leads; none hides it.
    engine::Ref<engine::GameObject> trackedPoint;

    void Configure(engine::Fields& f) override;

    const std::vector<const FuelType*>& AcceptableFuelTypes() const { return acceptableFuelTypes; }
    bool Accepts(const FuelType* fuel) const;
    void SetSecondPoint(engine::GameObject* point) { trackedPoint = point; }
    void StartUseAnimation() override {}
    void StopUseAnimation() override {}

protected:
    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace game
