/*
 * Moves a joystick group to the point where a drag starts, passes the drag on to the group's first
 * child, and puts the group back when the drag ends. Start records the resting position and the
 * parent's rectangle, which the later calls depend on. A normal release and a disable in mid-drag
 * both finish in EndDrag, so the child's pointer-up and the reset of the group happen in one
 * place.
 */
#include "game/player/JoystickControllerUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"

namespace game {

void JoystickControllerUI::Configure(engine::Fields& f) { f("_mainJoystickObject", _mainJoystickObject); }

engine::ui::RectTransform* JoystickControllerUI::GroupRect() const {
    return _mainJoystickObject ? _mainJoystickObject->GetComponent<engine::ui::RectTransform>() : nullptr;
}

engine::GameObject* JoystickControllerUI::Stick() const {
    if (!_mainJoystickObject) return nullptr;
    engine::Transform* t = _mainJoystickObject->transform();
    // A group without children has no stick, and callers then get null as the target.
    return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void JoystickControllerUI::Start() {
    if (engine::ui::RectTransform* rt = GroupRect()) _controllerBasePos = engine::Vec3{rt->anchoredPosition, 0};
    if (_mainJoystickObject && _mainJoystickObject->transform()->parent())
        _parentRect =
            _mainJoystickObject->transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>();
}

void JoystickControllerUI::OnBeginDrag(engine::ui::PointerEventData& e) {
    // A begin that arrives while a drag is running is ignored, so the group does not jump to a
    // second press.
    if (!_isInputEnabled || _isDragging || !_mainJoystickObject) return;
    if (engine::ui::RectTransform* rt = GroupRect(); rt && _parentRect) {
        // The local point is taken from the parent's pivot; the stick's own anchors may sit
        // elsewhere in the parent.
        const engine::Vec2 local = _parentRect->ScreenToLocalPoint(e.pressPosition);
        const engine::Vec2 size = _parentRect->rectSize();
        // The local point counts from the parent's pivot but anchoredPosition counts from the
        // anchor, so the distance between the two is added. With a parent 400 wide, pivot 0.5 and
        // anchorMin 0, a local x of -50 becomes -50 + 400 * 0.5 = 150.
        rt->anchoredPosition = local + size * (_parentRect->pivot - rt->anchorMin);
    }
    _mainJoystickObject->interactable = true;
    _mainJoystickObject->alpha = 0.4f;
    _isDragging = true;
}

void JoystickControllerUI::OnDrag(engine::ui::PointerEventData& e) {
    if (!_isInputEnabled) return;
    engine::ui::ExecuteEvents::Execute<engine::ui::IDragHandler>(Stick(),
                                                                 [&e](engine::ui::IDragHandler& h) { h.OnDrag(e); });
}

void JoystickControllerUI::OnEndDrag(engine::ui::PointerEventData& e) {
    if (!_isInputEnabled) return;
    EndDrag(e);
}

void JoystickControllerUI::OnDisable() {
    // Hidden in the middle of a drag: the drag ends here, or the next one would start from
    // a stick still held off centre and walk sideways.
    if (!_isDragging) return;
    // There is no pointer event at this moment, so a default one is made for the child's
    // pointer-up handler.
    engine::ui::PointerEventData e;
    EndDrag(e);
}

void JoystickControllerUI::EndDrag(engine::ui::PointerEventData& e) {
    engine::ui::ExecuteEvents::Execute<engine::ui::IPointerUpHandler>(
        Stick(), [&e](engine::ui::IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Cleared ahead of the null check, so the flag does not stay set when the group is gone.
    _isDragging = false;
    if (!_mainJoystickObject) return;
    _mainJoystickObject->interactable = false;
    if (engine::ui::RectTransform* rt = GroupRect()) rt->anchoredPosition = engine::Vec2{_controllerBasePos};
    _mainJoystickObject->alpha = 1.f;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::JoystickControllerUI)
