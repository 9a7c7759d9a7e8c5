/*
 * Lays out a list's children in a row or column and scrolls them by moving the content object.
 * offset_ is the one scroll state, counted from the top left in content units; drags and
 * normalized positions are turned into it through SetScrollOffset. ApplyOffset clamps it and
 * writes the content's position, and Rebuild ends there too, because new sizes change how far the
 * list can scroll.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScrollList::Configure(Fields& f) {
    f("content", content)("vertical", vertical)("horizontal", horizontal)("layout", layout)("spacing", spacing)(
        "padding", padding);
}

Vec2 ScrollList::viewportSize() const {
    // Divided by the scale to match the units of the content's size: 600 at scale 2 is a viewport
    // of 300.
    return ComputeLayout(gameObject()).rect.size() / ComputeLayout(gameObject()).scale;
}

Vec2 ScrollList::contentSize() const {
    const RectTransform* c = content.get();
    return c ? c->rectSize() : Vec2{0};
}

// Overwrites the anchors, pivot and position of the children it places and of the content, so
// values set there by hand do not last. Inactive children and those without a rectangle take no
// room and no spacing.
void ScrollList::Rebuild() {
    RectTransform* c = content.get();
    if (!c) return;
    if (layout == ScrollLayout::Vertical) {
        float y = padding;
        bool first = true;
        for (Transform* t : c->transform()->children()) {
            GameObject* child = t->gameObject();
            RectTransform* rt = child->GetComponent<RectTransform>();
            if (!child->activeSelf() || !rt) continue;
            if (!first) y += spacing;
            first = false;
            rt->anchorMin = Vec2{0, 1};
            rt->anchorMax = Vec2{1, 1};
            rt->pivot = Vec2{0.5f, 1};
            rt->sizeDelta.x = -2 * padding;
            // y counts down from the top edge while the canvas's y runs up, hence the minus. With
            // padding 10, spacing 5 and heights 40 and 60, the children sit at -10 and -55 and the
            // content becomes 125 high.
            rt->anchoredPosition = Vec2{0, -y};
            y += rt->sizeDelta.y;
        }
        c->anchorMin = Vec2{0, 1};
        c->anchorMax = Vec2{1, 1};
        c->pivot = Vec2{0.5f, 1};
        c->sizeDelta = Vec2{0, y + padding};
    } else if (layout == ScrollLayout::Horizontal) {
        float x = padding;
        bool first = true;
        for (Transform* t : c->transform()->children()) {
            GameObject* child = t->gameObject();
            RectTransform* rt = child->GetComponent<RectTransform>();
            if (!child->activeSelf() || !rt) continue;
            if (!first) x += spacing;
            first = false;
            rt->anchorMin = Vec2{0, 0};
            rt->anchorMax = Vec2{0, 1};
            rt->pivot = Vec2{0, 0.5f};
            // The row fills the height less the padding, and each child keeps its own width from
            // sizeDelta.x.
            rt->sizeDelta.y = -2 * padding;
            rt->anchoredPosition = Vec2{x, 0};
            x += rt->sizeDelta.x;
        }
        c->anchorMin = Vec2{0, 0};
        c->anchorMax = Vec2{0, 1};
        c->pivot = Vec2{0, 0.5f};
        c->sizeDelta = Vec2{x + padding, 0};
    }
    ApplyOffset();
}

// Content smaller than the viewport gives 0, not a negative range, so the clamp below stays valid.
Vec2 ScrollList::MaxOffset() const { return glm::max(Vec2{0}, contentSize() - viewportSize()); }

void ScrollList::ApplyOffset() {
    offset_ = glm::clamp(offset_, Vec2{0}, MaxOffset());
    if (!horizontal) offset_.x = 0;
    if (!vertical) offset_.y = 0;
    RectTransform* c = content.get();
    if (!c) return;
    if (layout == ScrollLayout::Horizontal) c->anchoredPosition = Vec2{-offset_.x, 0};
    else if (layout == ScrollLayout::Vertical) c->anchoredPosition = Vec2{0, offset_.y};
    else c->anchoredPosition = Vec2{-offset_.x, offset_.y};
}

void ScrollList::SetScrollOffset(const Vec2& offset) {
    const Vec2 before = offset_;
    offset_ = offset;
    ApplyOffset();
    // Compared after clamping, so pushing on past an end raises nothing.
    if (offset_ != before) onValueChanged.Raise(Vec2{horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

// 1 is the top and 0 the bottom: an offset of 50 out of 200 gives 0.75. Content that fits counts
// as at the top.
float ScrollList::verticalNormalizedPosition() const {
    const float m = MaxOffset().y;
    return m <= 0 ? 1.f : 1.f - offset_.y / m;
}

void ScrollList::SetVerticalNormalizedPosition(float v) {
    SetScrollOffset(Vec2{offset_.x, (1.f - math::Clamp01(v)) * MaxOffset().y});
}

// Runs the other way from the vertical one: 0 is the left edge, also when everything fits.
float ScrollList::horizontalNormalizedPosition() const {
    const float m = MaxOffset().x;
    return m <= 0 ? 0.f : offset_.x / m;
}

void ScrollList::SetHorizontalNormalizedPosition(float v) {
    SetScrollOffset(Vec2{math::Clamp01(v) * MaxOffset().x, offset_.y});
}

void ScrollList::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollList::OnDrag(PointerEventData& e) {
    const Canvas* canvas = CanvasOf(gameObject());
    // The delta is in pixels and the offset in content units, so both the canvas factor and the
    // layout scale are divided out: 30 pixels at 2 and 1.5 scroll by 10.
    const float s = (canvas ? canvas->scaleFactor() : 1.f) * ComputeLayout(gameObject()).scale;
    const Vec2 d = e.delta / (s > 0 ? s : 1.f);
    // Content follows the finger: dragging up shows what lies below.
    SetScrollOffset(offset_ + Vec2{-d.x, d.y});
}

void ScrollList::OnEndDrag(PointerEventData&) { dragging_ = false; }

ENGINE_REGISTER_COMPONENT(ScrollList)

}  // namespace engine::ui
