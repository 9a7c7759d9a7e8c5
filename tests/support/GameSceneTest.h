#pragma once
// The state every scene test starts from: a fresh game in a folder of its own (see
// StartFreshGame), input devices at rest with no queued event, the screen at the size
// the test lays out for, and one scene whose frames run at a fixed step. The scene goes
// first at the end, so nothing it holds outlives the test.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputSystem.h"
#include "engine/time/DateTime.h"
#include "engine/ui/PointerSystem.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

namespace testing_support {

class GameSceneTest : public ::testing::Test {
protected:
    explicit GameSceneTest(int screenWidth = 1920, int screenHeight = 1080)
        : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

    void SetUp() override {
        StartFreshGame(folder.path());
        engine::input::InputDevices::Reset();
        engine::input::InputQueue::Clear();
        engine::Screen::SetSize(screenWidth_, screenHeight_);
        scene = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        scene.reset();
        engine::input::InputQueue::Clear();
        engine::input::InputDevices::Reset();
        engine::Clock::Set(nullptr);
        engine::Log::SetConsole(true);
    }

    void Frame(int n = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) scene->Tick(dt);
    }
    // An object tree in the form content uses.
    engine::GameObject* Build(const char* json) { return scene->InstantiateJson(nlohmann::json::parse(json)); }
    template <class T>
    T* Get(const char* path) const {
        engine::GameObject* go = scene->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    engine::input::InputSystem& input() { return scene->System<engine::input::InputSystem>(); }
    engine::ui::PointerSystem& pointer() { return scene->System<engine::ui::PointerSystem>(); }

    TempFolder folder;
    std::unique_ptr<engine::Scene> scene;

private:
    int screenWidth_, screenHeight_;
};

}  // namespace testing_support
