#pragma once
// Lays the active children of its object out as the catalogue grids expect: a fixed
// number of columns sharing the width, rows of one height from the top, in child order
// (so re-ordering the children re-orders the grid).
#include "engine/core/Component.h"

namespace game {

class ShopGrid : public engine::Component {
    ENGINE_COMPONENT(ShopGrid)
public:
    int columns = 3;
    float rowHeight = 424.f;
    float top = 40.f;
    float gap = 16.f;

    void Configure(engine::Fields& f) override;
    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }
};

}  // namespace game
