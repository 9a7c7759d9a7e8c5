/*
 * Turns pointer positions and values set by code into one clamped number, then into anchors for
 * the fill and handle. A press or drag becomes a fraction of the rectangle, SetNormalizedValue
 * maps that onto the range, and Set stores it. Set does nothing when the clamped value is
 * unchanged, so code that alters the range must refresh the visuals itself.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::Configure(Fields& f) {
    Selectable::Configure(f);
    f("minValue", min_)("maxValue", max_)("wholeNumbers", whole_)("value", value_)("direction", direction)(
        "fillRect", fillRect)("handleRect", handleRect);
}

void Slider::Awake() {
    // Assigned directly rather than through Set: no event is raised at start-up, and the visuals
    // are placed even when clamping changes nothing.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = math::Clamp(v, lo, hi);
    // Rounding can step outside a fractional range, so the result is clamped again to the whole
    // numbers inside it. With 0.5 to 3.7, a value of 3.6 rounds to 4 and comes back to 3.
    if (whole_)
        v = math::Clamp(std::round(v), std::ceil(lo), std::floor(hi) < std::ceil(lo) ? std::ceil(lo) : std::floor(hi));
    return v;
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;  // a broken number must not reach the value
    const float next = ClampValue(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v) || v == min_) return;
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v) || v == max_) return;
    max_ = v;
    Set(value_, true);
    // Needed even when Set returns early: value 5 in 0 to 10 sits at 0.5, but raising the maximum
    // to 20 moves it to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == whole_) return;
    whole_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (min_ == max_) return 0.f;
    return math::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(math::Lerp(min_, max_, math::Clamp01(n))); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2{0};
        fill->anchorMax = Vec2{1};
        // The fill grows from the end where the value is lowest: reversed with n = 0.25, it spans
        // 0.75 to 1.
        if (reverse) fill->anchorMin[axis] = 1.f - n;
        else fill->anchorMax[axis] = n;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = reverse ? 1.f - n : n;
        handle->anchorMin[1 - axis] = 0.f;
        handle->anchorMax[1 - axis] = 1.f;
    }
}

void Slider::SetValueFromScreenPoint(const Vec2& p) {
    if (!IsInteractable()) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    const Rect r = rt ? rt->GetScreenRect() : Rect{};
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float span = r.max[axis] - r.min[axis];
    if (span <= 0) return;
    // On a span from 100 to 300, a point at 250 gives 0.75, or 0.25 when reversed; points beyond
    // the ends clamp to them.
    float n = math::Clamp01((p[axis] - r.min[axis]) / span);
    if (reverse) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetValueFromScreenPoint(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetValueFromScreenPoint(e.position); }

ENGINE_REGISTER_COMPONENT(Slider)

}  // namespace engine::ui
