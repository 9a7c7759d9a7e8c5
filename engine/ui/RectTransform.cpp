/*
 * Computes where interface objects lie by resolving anchors, pivots and scales from the root
 * canvas down. ComputeLayout does the work, and the rectangle, screen and point conversions build
 * on it. Nothing is cached: each call walks up through the parents again, so a change to any
 * ancestor shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/View.h"
#include "engine/core/Screen.h"

namespace engine::ui {

void RectTransform::Configure(Fields& f) {
    bool stretch = false;
    f("stretch", stretch);
    // Applied before the other fields are read, so that explicit anchors or sizes can override the
    // stretch.
    if (stretch) Stretch();
    f("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("sizeDelta", sizeDelta)("anchoredPosition",
                                                                                              anchoredPosition);
}

void RectTransform::Stretch(float inset) {
    anchorMin = Vec2{0};
    anchorMax = Vec2{1};
    // The size is relative to the anchors' span: an inset of 10 gives -20, so a parent 300 wide
    // leaves 280.
    sizeDelta = Vec2{-2 * inset};
    anchoredPosition = Vec2{0};
}

Canvas* CanvasOf(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

// Recurses to the parent first and stops at a root canvas, whose rectangle is taken as it is with
// scale 1. The object must not be null.
Layout ComputeLayout(const GameObject* go) {
    if (const Canvas* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) return {c->rect(), 1.f};
    Layout parent;
    if (const Transform* p = go->transform()->parent()) {
        parent = ComputeLayout(p->gameObject());
    } else {
        // An interface object outside any canvas: screen pixels.
        parent = {{Vec2{0}, Screen::size()}, 1.f};
    }
    const RectTransform* rt = go->GetComponent<RectTransform>();
    const View* view = go->GetComponent<View>();
    Layout out = parent;
    Vec2 pivot{0.5f};
    if (rt) {
        const Vec2 psize = parent.rect.size();
        const Vec2 aMin = parent.rect.min + rt->anchorMin * psize;
        const Vec2 aMax = parent.rect.min + rt->anchorMax * psize;
        // The parent's rectangle is already scaled but sizeDelta and anchoredPosition are not, so
        // they take its scale. With a parent from 0 to 400 at scale 2, centre anchors and pivot,
        // size 100 and position 10, the pivot lands at 220 and the rectangle spans 120 to 320.
        const Vec2 size = (aMax - aMin) + rt->sizeDelta * parent.scale;
        const Vec2 pivotPoint = aMin + (aMax - aMin) * rt->pivot + rt->anchoredPosition * parent.scale;
        out.rect.min = pivotPoint - size * rt->pivot;
        out.rect.max = out.rect.min + size;
        pivot = rt->pivot;
    }
    Vec2 scale{go->transform()->localScale().x, go->transform()->localScale().y};
    Vec2 offset{0};
    if (view && view->isActiveAndEnabled()) {
        scale *= view->animatedScale();
        offset = view->animatedOffset() * parent.scale;
    }
    if (scale != Vec2{1} || offset != Vec2{0}) {
        // Scaling keeps the pivot point in place; only a view's animated offset moves it.
        const Vec2 p = out.rect.min + out.rect.size() * pivot;
        out.rect.min = p + (out.rect.min - p) * scale + offset;
        out.rect.max = p + (out.rect.max - p) * scale + offset;
        // Negative scales mirror the rectangle; keep min below max.
        const Rect r = out.rect;
        out.rect.min = glm::min(r.min, r.max);
        out.rect.max = glm::max(r.min, r.max);
    }
    // Children inherit a single scale, taken from y and kept positive when the object is mirrored.
    out.scale = parent.scale * std::abs(scale.y);
    return out;
}

Rect RectTransform::GetCanvasRect() const { return ComputeLayout(gameObject()).rect; }

Rect RectTransform::GetScreenRect() const {
    const Rect r = GetCanvasRect();
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.f;
    return {r.min * s, r.max * s};
}

// Leaves out the object's own scale and its view's animation, unlike GetCanvasRect.
Vec2 RectTransform::rectSize() const {
    const GameObject* go = gameObject();
    Vec2 parentSize = Screen::size();
    if (const Transform* p = go->transform()->parent()) parentSize = ComputeLayout(p->gameObject()).rect.size();
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vec2 RectTransform::ScreenToLocalPoint(const Vec2& screenPoint) const {
    const Layout l = ComputeLayout(gameObject());
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.f;
    const Vec2 pivotPoint = l.rect.min + l.rect.size() * pivot;
    // Goes from pixels to canvas units, then to the pivot, then out of the scale: pixel 300 at
    // scaleFactor 2 with the pivot at 100 and scale 0.5 gives (150 - 100) / 0.5 = 100. A scale of
    // zero divides by 1 instead.
    return (screenPoint / s - pivotPoint) / (l.scale > 0 ? l.scale : 1.f);
}

Canvas* RectTransform::canvas() const { return CanvasOf(gameObject()); }

ENGINE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine::ui
