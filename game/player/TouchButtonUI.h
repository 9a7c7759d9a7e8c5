/*
 * Turns pointer-down and pointer-up events into a flag that other code can read at any time.
 */
#pragma once
// A button that tells whether it is held.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class TouchButtonUI : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
    ENGINE_COMPONENT(TouchButtonUI)
public:
    // Holds the state set by the latest event, not a count of pointers.
    bool IsTouched = false;
    void OnPointerDown(engine::ui::PointerEventData&) override { IsTouched = true; }
    void OnPointerUp(engine::ui::PointerEventData&) override { IsTouched = false; }
};

}  // namespace game
