#pragma once
// A click on any button under a parent whose name starts with a given text, collected
// when the step starts (the catalogue's add-to-cart buttons, say).
#include <string>

#include "engine/core/Object.h"
#include "game/tutorial/objectives/PressButtonObjective.h"

namespace game {

class PressNamedButtonsObjective : public PressButtonObjective {
    ENGINE_COMPONENT(PressNamedButtonsObjective)
public:
    engine::Ref<engine::GameObject> parent;
    std::string ButtonsName = "AddToCartButton";

    void Configure(engine::Fields& f) override;
    void SetActive() override;
};

}  // namespace game
