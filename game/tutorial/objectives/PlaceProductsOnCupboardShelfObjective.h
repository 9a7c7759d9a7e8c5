#pragma once
// A number of units put on ordinary shelves (a cooking machine does not count).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {
class Shelf;

class PlaceProductsOnCupboardShelfObjective : public PlayerObjective {
    ENGINE_COMPONENT(PlaceProductsOnCupboardShelfObjective)
public:
    bool ShowArrow = true;
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;
    int requiredCount = 4;
    int doneCount = 0;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnPlaceProduct(Shelf* shelf);
};

}  // namespace game
