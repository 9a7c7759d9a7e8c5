#pragma once
// A level bar in the world (a cistern's display, a pump's nozzle label): the fill object
// is stretched along its own x from the bar's left end, 0 empty to 1 full.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class FillBar3D : public engine::Component {
    ENGINE_COMPONENT(FillBar3D)
public:
    engine::Ref<engine::GameObject> fill;
    // The fill's length at 1.
    float length = 1.f;

    void Configure(engine::Fields& f) override;
    // Held within 0..1.
    void UpdateValue(float value);
    float Value() const { return value_; }

private:
    float value_ = 0;
};

}  // namespace game
