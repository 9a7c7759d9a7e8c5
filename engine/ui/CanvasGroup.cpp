#include "engine/ui/CanvasGroup.h"

namespace engine::ui {
ENGINE_REGISTER_COMPONENT(CanvasGroup)
}  // namespace engine::ui
