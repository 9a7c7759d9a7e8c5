/*
 * Gives each test a fresh scene and helpers to build widgets from JSON, run frames and find
 * components by path. The clock, input devices, input queue and screen size are static, so SetUp
 * resets them before the scene is made.
 */
#pragma once
// A fresh scene with a 1920x1080 screen, so canvas units are pixels; interfaces are
// built from the same JSON form content uses.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputQueue.h"
#include "engine/core/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerSystem.h"

class UITest : public ::testing::Test {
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
        // The scene goes first, and then the queue is emptied so no unread input reaches the next
        // test.
        scene.reset();
        engine::input::InputQueue::Clear();
    }
    engine::GameObject* Build(const char* json) { return scene->InstantiateJson(nlohmann::json::parse(json)); }
    void Frame(int n = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) scene->Tick(dt);
    }
    engine::ui::PointerSystem& pointer() { return scene->System<engine::ui::PointerSystem>(); }
    // Gives null both for a path that isn't found and for an object without the component.
    template <class T> T* Get(const char* path) {
        engine::GameObject* go = scene->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<engine::Scene> scene;
};
