#pragma once
// Runs an action in the input step of every frame, right after the frame's fingers and
// keys were handled: where a real tap does its work. A developer's stage acting there does
// what a player's taps do, inside the frame, so the saves it asks for are written as a
// player's are (once, at the frame's end) and a headless run measures what a player gets.
#include <functional>

#include "engine/core/SceneSystem.h"

namespace storegame {

class InputStepHook : public engine::SceneSystem {
public:
    explicit InputStepHook(engine::Scene&) {}
    // After the input system (-100), which hands the frame's taps to their handlers.
    int Order() const override { return -95; }
    void OnInput(engine::Scene&) override {
        if (action) action();
    }

    std::function<void()> action;
};

}  // namespace storegame
