#pragma once
// The rectangle of an interface object inside its parent's rectangle: anchors (fractions
// of the parent), a pivot (fraction of its own size), the size added to the anchors'
// span and the pivot's offset from the anchors, all in canvas units. The object's
// transform scale (x, y) scales it about its pivot, and its children with it.
// An object without one takes its parent's whole rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0};

    // Content: the five values, and "stretch": true for anchors over the whole parent
    // with no size of its own.
    void Configure(Fields& f) override;

    // The whole parent with an inset on every side.
    void Stretch(float inset = 0);

    // The rectangle in its canvas's units and on the screen in pixels.
    Rect GetCanvasRect() const;
    Rect GetScreenRect() const;
    // Its size in canvas units before any scale.
    Vec2 rectSize() const;
    // A screen point relative to the pivot, in this rectangle's unscaled units.
    Vec2 ScreenToLocalPoint(const Vec2& screenPoint) const;
    bool ContainsScreenPoint(const Vec2& screenPoint) const { return GetScreenRect().Contains(screenPoint); }

    Canvas* canvas() const;
};

// The layout of any interface object, with or without a rect component: its rectangle
// in canvas units and the scale its contents are drawn with.
struct Layout {
    Rect rect;
    float scale = 1.f;
};
Layout ComputeLayout(const GameObject* go);
// The canvas an object is drawn on: its own or its nearest ancestor's.
Canvas* CanvasOf(const GameObject* go);

}  // namespace engine::ui
