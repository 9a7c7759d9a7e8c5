#include "engine/ui/UIDraw.h"

namespace engine::ui {

void SetupFonts(ImGuiIO&) {}
void Draw(Scene&, int, int) {}

}  // namespace engine::ui
