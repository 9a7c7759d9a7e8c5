#pragma once
// A floating joystick: where a drag begins on its touch rectangle the stick appears under
// the finger, half see-through, and hands the drag to the on-screen stick inside it; at
// the end of the drag it goes back to where it rests.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace game {

class JoystickControllerUI : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(JoystickControllerUI)
public:
    bool IsDragging() const { return _isDragging; }
    // The joystick's visual group; its first child is the on-screen stick.
    engine::Ref<engine::ui::CanvasGroup> _mainJoystickObject;
    engine::Ref<engine::ui::RectTransform> _parentRect;
    engine::Vec3 _controllerBasePos{0};
    bool _isDragging = false;
    bool _isInputEnabled = true;

    void Configure(engine::Fields& f) override;
    void HandleInput(bool isEnabled) { _isInputEnabled = isEnabled; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    void OnDisable() override;
    void Start() override;

private:
    void EndDrag(engine::ui::PointerEventData& e);
    engine::ui::RectTransform* GroupRect() const;
    engine::GameObject* Stick() const;
};

}  // namespace game
