/*
 * Declares a step that waits for a tap on a price label, with arrow settings that Configure reads
 * from content.
 */
#pragma once
// A price label tapped (to set a price).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class InteractWithPriceLabel : public PlayerObjective {
    ENGINE_COMPONENT(InteractWithPriceLabel)
public:
    // Turns off only the arrow; the step listens for taps either way.
    bool ShowArrow = true;
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnPriceLabel();
};

}  // namespace game
