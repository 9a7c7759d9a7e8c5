#pragma once
// The scene's input step, first in every frame: the events queued since the last frame
// (from the window or a script) reach the devices and the finger handlers, the on-screen
// controls take their per-frame step, then the enabled actions work out their phases.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/events/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputScript.h"

namespace engine {
class Scene;
}

namespace engine::input {

class InputSystem : public SceneSystem {
public:
    explicit InputSystem(Scene& scene) : scene_(scene) {}
    int Order() const override { return -100; }
    void OnInput(Scene&) override;

    Event<const Finger&> onFingerDown;
    Event<const Finger&> onFingerMove;
    Event<const Finger&> onFingerUp;
    Event<const std::string&, bool> onKey;  // control name, down
    // After the frame's events, before the actions: where controls that hold a value
    // for one frame only put it back to rest.
    Event<> onAfterEvents;

    // Handles one event now, as the frame's input step does (tests drive it directly).
    void Dispatch(const InputEvent& e);

    const std::vector<Finger>& activeFingers() const { return fingers_; }
    const Finger* FindFinger(int index) const;
    // The primary pointer is the first finger down, whatever its number (the mouse is 0,
    // touches count from 1), until it lifts; the next finger down after that takes over.
    // Its index, or -1 while no finger is down.
    int primaryFinger() const { return primary_; }
    // Where the primary pointer is (or was last): a second finger, on a stick say, does
    // not move it.
    Vec2 pointerPosition() const { return pointer_; }

    // Plays a recorded script from the next frame on.
    void SetScript(InputScript script) { script_ = std::move(script); }
    InputScript* script() { return script_ ? &*script_ : nullptr; }

    Scene& scene() { return scene_; }

private:
    Scene& scene_;
    std::vector<Finger> fingers_;
    Vec2 pointer_{0};
    int primary_ = -1;
    std::optional<InputScript> script_;
};

}  // namespace engine::input
