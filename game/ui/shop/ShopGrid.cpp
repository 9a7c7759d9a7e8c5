/*
 * Places each active child by anchors in a grid cell, again on every LateUpdate, so changes among
 * the children show without a call.
 */
#include "game/ui/shop/ShopGrid.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ShopGrid)

void ShopGrid::Configure(engine::Fields& f) { f("columns", columns)("rowHeight", rowHeight)("top", top)("gap", gap); }

void ShopGrid::Rebuild() {
    // Also keeps the divisions below from dividing by zero.
    if (columns < 1) return;
    int i = 0;
    for (engine::Transform* t : transform()->children()) {
        auto* rt = t->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (!t->gameObject()->activeSelf() || !rt) continue;
        // With the defaults, i = 4 gives column 1, row 1: anchors 1/3 to 2/3, height 408, y = -(40
        // + 424 + 8) = -472.
        const int column = i % columns, row = i / columns;
        const float share = 1.f / static_cast<float>(columns);
        rt->anchorMin = {share * static_cast<float>(column), 1.f};
        rt->anchorMax = {share * static_cast<float>(column + 1), 1.f};
        rt->pivot = {0.5f, 1.f};
        rt->sizeDelta = {-gap, rowHeight - gap};
        rt->anchoredPosition = {0.f, -(top + rowHeight * static_cast<float>(row) + gap * 0.5f)};
        ++i;
    }
}

}  // namespace game
