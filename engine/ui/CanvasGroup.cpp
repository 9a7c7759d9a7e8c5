#include "engine/ui/CanvasGroup.h"

namespace engine::ui {
// Content builds groups by name, like every other widget.
ENGINE_REGISTER_COMPONENT(CanvasGroup)
}  // namespace engine::ui
