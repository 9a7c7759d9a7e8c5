#pragma once
// A click on any of the listed interface buttons; the hand points at one of them.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace engine::ui {
class Button;
}

namespace game {

class PressButtonObjective : public PlayerObjective {
    ENGINE_COMPONENT(PressButtonObjective)
public:
    std::vector<engine::Ref<engine::ui::Button>> ButtonsToCheck;
    // The button the hand points at; outside the list (-1 by convention) no hand.
    int ButtonIndexToFocus = 0;
    engine::Vec3 HandShift{0};
    engine::Vec3 HandRotation{0};

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnClicked();
    std::vector<engine::Ref<engine::ui::Button>> subscribed_;
};

}  // namespace game
