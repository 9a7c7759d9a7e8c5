#pragma once
// A button: a press and a release over it is a click, which raises onClick. It does
// nothing while not interactable. Press() clicks it by reference, as a headless run or
// a test does without a pointer.
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks when interactable; true when it did.
    bool Press();
    // Held down by a pointer now.
    bool IsHeld() const { return IsPressed(); }
};

}  // namespace engine::ui
