#pragma once
// Where the window hands its events to the engine's input devices: fingers (touch, and
// the left mouse button as finger 0), the keyboard, and the screen size.
union SDL_Event;

namespace engine::input {

void HandleSdlEvent(const SDL_Event& event);
void SetScreenSize(int width, int height);

}  // namespace engine::input
