/*
 * Clicks by pointer and clicks from code take one path, so both obey the interactable check.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine::ui
