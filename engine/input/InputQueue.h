#pragma once
// One raw event from the window or a script, waiting for the next frame's input step.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::input {

enum class InputEventType { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type = InputEventType::FingerDown;
    int finger = 0;    // finger events
    Vec2 position{0};  // screen pixels, origin bottom-left
    std::string key;   // key events: the control name ("w", "space")
};

// Events are queued from the window (or a script) and taken by the scene's input
// system at the start of a frame, so every reader sees one consistent state per frame.
class InputQueue {
public:
    static void Push(InputEvent e);
    static void FingerDown(int finger, const Vec2& position);
    static void FingerMove(int finger, const Vec2& position);
    static void FingerUp(int finger, const Vec2& position);
    static void Key(std::string key, bool down);
    static std::vector<InputEvent> Take();
    static void Clear();
};

}  // namespace engine::input
