/*
 * Moves a stick graphic with the finger and sends its offset as a control value. Pointer positions
 * are pixels and the graphic moves in canvas units, so each drag is converted before it is limited
 * to the range.
 */
#include "engine/input/OnScreenStick.h"

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::input {
namespace {
// Pixels per canvas unit where the object is drawn.
float PixelsPerUnit(const GameObject* go) {
    const ui::Canvas* c = ui::CanvasOf(go);
    const float s = (c ? c->scaleFactor() : 1.f) * ui::ComputeLayout(go).scale;
    return s > 0 ? s : 1.f;
}
}  // namespace

void OnScreenStick::Configure(Fields& f) {
    OnScreenControl::Configure(f);
    f("movementRange", movementRange);
}

void OnScreenStick::Start() {
    // The resting place is taken once; drags offset from it and release returns to it.
    if (const auto* rt = GetComponent<ui::RectTransform>()) startPosition_ = rt->anchoredPosition;
}

void OnScreenStick::OnPointerDown(ui::PointerEventData& e) {
    pointerDown_ = e.position;
    held_ = true;
}

void OnScreenStick::OnDrag(ui::PointerEventData& e) {
    if (!held_) {
        // A drag handed on from a parent (a floating joystick) starts where it is now.
        pointerDown_ = e.pressPosition;
        held_ = true;
    }
    Vec2 offset = (e.position - pointerDown_) / PixelsPerUnit(gameObject());
    const float range = movementRange > 0 ? movementRange : 1.f;
    // With range 50, an offset of (60, 80) has length 100 and becomes (30, 40), which is sent as
    // (0.6, 0.8). Only offsets longer than the range are normalised, so a zero vector never is.
    if (glm::length(offset) > range) offset = glm::normalize(offset) * range;
    if (auto* rt = GetComponent<ui::RectTransform>()) rt->anchoredPosition = startPosition_ + offset;
    SendValueToControl(offset / range);
}

void OnScreenStick::OnPointerUp(ui::PointerEventData&) {
    held_ = false;
    if (auto* rt = GetComponent<ui::RectTransform>()) rt->anchoredPosition = startPosition_;
    SendValueToControl(Vec2{0});
}

ENGINE_REGISTER_COMPONENT(OnScreenStick)

}  // namespace engine::input
