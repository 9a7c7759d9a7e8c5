#pragma once
// A list that scrolls its content inside its own rectangle, which clips it. With a
// vertical (or horizontal) layout the content's active children are stacked from the
// top (or the left) with spacing and padding, and the content grows to hold them, so
// a screen only adds entries. Dragging scrolls within the content's extent.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

enum class ScrollLayout { None, Vertical, Horizontal };
NLOHMANN_JSON_SERIALIZE_ENUM(ScrollLayout, {{ScrollLayout::None, "None"},
                                            {ScrollLayout::Vertical, "Vertical"},
                                            {ScrollLayout::Horizontal, "Horizontal"}})

class ScrollList : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollList)
public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    ScrollLayout layout = ScrollLayout::Vertical;
    float spacing = 10.f;
    float padding = 0.f;
    Event<Vec2> onValueChanged;  // the normalised position

    void Configure(Fields& f) override;

    // Lays the content out now (drawing and the pointer do it before they look).
    void Rebuild();
    Vec2 contentSize() const;
    Vec2 viewportSize() const;
    // Canvas units scrolled from the top (y) and from the left (x).
    Vec2 scrollOffset() const { return offset_; }
    void SetScrollOffset(const Vec2& offset);
    // 1 at the top, 0 at the bottom; 0 at the left, 1 at the right.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override { Rebuild(); }

private:
    Vec2 MaxOffset() const;
    void ApplyOffset();
    Vec2 offset_{0};
    bool dragging_ = false;
};

}  // namespace engine::ui
