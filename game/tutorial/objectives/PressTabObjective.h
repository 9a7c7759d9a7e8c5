#pragma once
// A click on any of the listed interface tabs; the hand points at one of them.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class PressTabObjective : public PlayerObjective {
    ENGINE_COMPONENT(PressTabObjective)
public:
    std::vector<engine::Ref<engine::ui::Toggle>> TabsToCheck;
    // The tab the hand points at; outside the list (-1 by convention) no hand.
    int TabIndexToFocus = 0;
    engine::Vec3 HandShift{0};
    engine::Vec3 HandRotation{0};

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnTabChanged(bool on);
    std::vector<engine::Ref<engine::ui::Toggle>> subscribed_;
};

}  // namespace game
