/*
 * Base fixture that gives each test its own scene and puts the shared clock, devices, event queue
 * and screen size into a known state before creating it.
 */
#pragma once
// A fresh scene and devices at rest for every test; frames run at a fixed step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Screen.h"
#include "engine/platform/Resources.h"
#include "engine/time/Time.h"

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        engine::Time::Reset();
        engine::input::InputDevices::Reset();
        engine::input::InputQueue::Clear();
        engine::Screen::SetSize(1920, 1080);
        scene = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        // The scene goes first, so that anything it still sends to the input devices while being
        // destroyed is cleared afterwards.
        scene.reset();
        engine::input::InputQueue::Clear();
        engine::input::InputDevices::Reset();
    }
    // Each step is 1/60 s, so 60 frames make one second.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) scene->Tick(1.f / 60.f);
    }
    engine::input::InputSystem& input() { return scene->System<engine::input::InputSystem>(); }

    std::unique_ptr<engine::Scene> scene;
};
