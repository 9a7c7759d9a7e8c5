#include "engine/input/SdlInput.h"

namespace engine::input {

void HandleSdlEvent(const SDL_Event&) {}
void SetScreenSize(int, int) {}

}  // namespace engine::input
