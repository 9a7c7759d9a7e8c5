#pragma once
// Sits on right-to-left text set-ups in the scene; numbers keep their order without it,
// so its one operation has nothing to do.
#include "engine/core/Component.h"

namespace game {

class RtlChangePreserveNumbers : public engine::Component {
    ENGINE_COMPONENT(RtlChangePreserveNumbers)
public:
    void SetPreserveNumbersInChildren(bool /*value*/) {}
};

}  // namespace game
