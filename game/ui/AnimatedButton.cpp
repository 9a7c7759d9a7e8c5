/*
 * Plays a shrink on press and a grow-and-punch on release, and raises onClick when that animation
 * ends. Drags are passed on to an enclosing scroll list, and _isDragging then cancels the click.
 */
#include "game/ui/AnimatedButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollList.h"

namespace game {

void AnimatedButton::Configure(engine::Fields& f) {
    Button::Configure(f);
    f("_isBackButton", _isBackButton);
}

void AnimatedButton::Awake() {
    Button::Awake();
    // The resting scale is taken once, so repeated presses cannot shrink the button for good. A
    // base scale of 2 is pressed down to 1.5.
    _baseButtonScale = transform()->localScale();
}

void AnimatedButton::OnPointerDown(engine::ui::PointerEventData& e) {
    Button::OnPointerDown(e);
    if (!_wasClicked && IsInteractable()) engine::tween::DOScale(transform(), _baseButtonScale * 0.75f, 0.05f);
}

void AnimatedButton::OnPointerUp(engine::ui::PointerEventData& e) {
    if (_wasClicked || !IsInteractable()) return;
    // Blocks further presses and releases until HandleClick clears it, so one animation yields at
    // most one click.
    _wasClicked = true;
    Button::OnPointerUp(e);
    // Stops a press tween still running, which would compete with the release over the same scale.
    engine::tween::Kill(transform());
    engine::tween::DOScale(transform(), _baseButtonScale, 0.05f).OnComplete([this] {
        engine::tween::DOPunchScale(transform(), engine::Vec3{0.15f}, 0.05f, 10, 1.f).OnComplete([this] {
            HandleClick();
        });
    });
}

// The click comes from the end of the release animation instead.
void AnimatedButton::OnPointerClick(engine::ui::PointerEventData&) {}

void AnimatedButton::HandleClick() {
    _wasClicked = false;
    if (_isDragging) {
        _isDragging = false;
        return;
    }
    onClick.Raise();
}

void AnimatedButton::OnBeginDrag(engine::ui::PointerEventData& e) {
    // The search starts at the parent, not at the button itself.
    engine::Transform* parent = transform()->parent();
    engine::ui::ScrollList* list =
        parent ? parent->gameObject()->GetComponentInParent<engine::ui::ScrollList>() : nullptr;
    if (!list) return;
    _objectScrollRect = list;
    list->OnBeginDrag(e);
    _isDragging = true;
}

void AnimatedButton::OnDrag(engine::ui::PointerEventData& e) {
    if (_objectScrollRect) _objectScrollRect->OnDrag(e);
}

void AnimatedButton::OnEndDrag(engine::ui::PointerEventData& e) {
    if (_objectScrollRect) _objectScrollRect->OnEndDrag(e);
    // _isDragging stays set here; HandleClick resets it once it has swallowed the click.
    _objectScrollRect = nullptr;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AnimatedButton)
