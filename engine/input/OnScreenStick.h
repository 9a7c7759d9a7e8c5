#pragma once
// A stick drawn on the screen: pressed, it follows the finger within movementRange
// (canvas units) of where it rests, and writes its offset divided by that range (each
// axis -1..1, +y up) into its gamepad stick; let go, it springs back and writes zero.
#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventHandlers.h"

namespace engine::input {

class OnScreenStick : public OnScreenControl,
                      public ui::IPointerDownHandler,
                      public ui::IDragHandler,
                      public ui::IPointerUpHandler {
    ENGINE_COMPONENT(OnScreenStick)
public:
    float movementRange = 50.f;

    void Configure(Fields& f) override;

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;

protected:
    void Start() override;

private:
    Vec2 startPosition_{0};
    Vec2 pointerDown_{0};
    bool held_ = false;
};

}  // namespace engine::input
