// The on-screen controls as the game scene holds them: over the in-game display only,
// hidden and shown by the player lock, in the layout the save chose.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "game/player/JoystickControllerUI.h"
#include "game/player/PlayerControllersUI.h"
#include "game/ui/BaseUIScreen.h"
#include "game/player/PlayerInputSystem.h"
#include "game/save/DataSaver.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MainUIManager.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

using namespace game;

namespace {
// Drives the interface template, a save, the input system and a canvas with the stick objects
// together in one scene. A test calls Build() first, because SetUp() only prepares a fresh game
// folder, a 1280x720 screen and an empty input queue. After that it switches screens through
// MainUIManager and reads which stick group is active, or feeds finger events into the queue and
// reads the movement from PlayerInputSystem after a tick.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        engine::Screen::SetSize(1280, 720);
        // The queue is reached through static calls and belongs to no scene, so it is emptied at
        // both ends of a test. A finger left down would otherwise carry over into the next one.
        engine::input::InputQueue::Clear();
    }
    void TearDown() override { engine::input::InputQueue::Clear(); }

    // Without doubleJoystick no layout is written at all, so the scene starts with the default
    // one.
    void Build(bool doubleJoystick) {
        if (doubleJoystick) {
            // This scene exists only to write the save. It ends with the block, so its saver is
            // gone before the real scene loads its own, and only what SaveData() wrote carries
            // over.
            engine::Scene s;
            auto* saver = s.CreateGameObject("D")->AddComponent<DataSaver>();
            saver->LoadData(false);
            saver->SetDoubleJoystick(true);
            saver->SaveData();
        }
        scene.Load(nlohmann::json::parse(R"({"objects": [
            {"name": "DataSaver", "components": [{"type": "DataSaver"}]},
            {"name": "PlayerInputSystem", "components": [{"type": "PlayerInputSystem"}]},
            {"name": "UI", "template": "_Prefabs/UI/MainUI"},
            {"name": "Canvas", "components": [{"type": "Canvas", "matchWidthOrHeight": 0.5}],
             "children": [{"name": "OnScreenControls", "template": "_Prefabs/UI/OnScreenControls"}]}]})"));
        // The new objects get a frame before the save is read, and a second one below after the
        // cover is hidden, so that tests look at a settled interface.
        scene.Tick(1.f / 60);
        DataSaver::Instance()->LoadData(false);
        // Without the game manager nothing lifts the start-up cover, which lies over the sticks.
        if (UI()->BlackFade) UI()->BlackFade->Hide(true);
        scene.Tick(1.f / 60);
    }
    MainUIManager* UI() { return scene.Find("UI")->GetComponent<MainUIManager>(); }
    // Gives null only when the UI holds no controls object. The name must be that of an existing
    // child, because the result of Find is used at once.
    engine::GameObject* Group(const char* name) {
        auto* controls = UI()->OnScreenControls.get();
        return controls ? controls->transform()->Find(name)->gameObject() : nullptr;
    }
    // Asks for either group, so it works in both layouts, and uses activeInHierarchy so that a
    // hidden parent counts as hidden.
    bool StickShown() { return Group("Standard")->activeInHierarchy() || Group("Alternative")->activeInHierarchy(); }

    testing_support::TempFolder folder;
    engine::Scene scene;
};
}  // namespace

TEST_F(Controls, TheSticksAreDrawnOverTheInGameDisplayOnlyAndFollowThePlayerLock) {
    Build(false);
    ASSERT_NE(UI()->OnScreenControls.get(), nullptr);
    EXPECT_FALSE(StickShown());  // no screen yet: the black cover
    UI()->ShowWelcome();
    EXPECT_FALSE(StickShown());
    UI()->ShowInGame();
    EXPECT_TRUE(StickShown());
    UI()->HideControls();
    EXPECT_FALSE(StickShown());
    EXPECT_FALSE(UI()->ControlsView->IsVisible());
    // The player lock and the current screen are separate conditions: lifting the lock over the
    // computer screen must not bring the sticks back, but the next ShowInGame() does.
    UI()->ShowComputerScreen();
    UI()->ShowControls();
    EXPECT_FALSE(StickShown());  // still a full screen
    UI()->ShowInGame();
    EXPECT_TRUE(StickShown());
    EXPECT_TRUE(UI()->ControlsView->IsVisible());
}

TEST_F(Controls, TheSavedLayoutIsAppliedAtStartAndTheHelpTextDescribesIt) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two sticks" : "one stick");
        // Both passes share one fixture, so the objects and the save of the first are dropped
        // before the second is built.
        scene.Clear();
        testing_support::StartFreshGame(folder.path());
        Build(two);
        UI()->ShowInGame();
        EXPECT_EQ(Group("Standard")->activeInHierarchy(), two);
        EXPECT_EQ(Group("Alternative")->activeInHierarchy(), !two);
        EXPECT_EQ(PlayerInputSystem::Instance()->IsAlternativeRotationControllerEnabled, !two);
        auto* help = UI()->ControlsTutorialScreen->transform()
                         ->Find("DragScreen/Body")
                         ->gameObject()
                         ->GetComponent<LocalizedText>();
        EXPECT_EQ(help->key, two ? "UI_CONTROLS_DRAG_TWO_STICKS" : "UI_CONTROLS_DRAG");
    }
}

TEST_F(Controls, HidingAStickInTheMiddleOfADragEndsTheDrag) {
    Build(true);
    UI()->ShowInGame();
    auto* stick = Group("Standard")->transform()->Find("MoveArea")->gameObject()->GetComponent<JoystickControllerUI>();
    // The move area is the lower left.
    const engine::Vec2 at(200, 150);
    engine::input::InputQueue::FingerDown(1, at);
    // The press and the two moves are ticked one by one, so the drag builds up over several frames
    // as a real one does.
    scene.Tick(1.f / 60);
    engine::input::InputQueue::FingerMove(1, at + engine::Vec2(40, 0));
    scene.Tick(1.f / 60);
    engine::input::InputQueue::FingerMove(1, at + engine::Vec2(80, 0));
    scene.Tick(1.f / 60);
    ASSERT_GT(PlayerInputSystem::Instance()->GetPlayerMovementInput().x, 0.5f);
    ASSERT_TRUE(stick->IsDragging());
    // The finger is still down here. The drag has to end with the hiding itself, before any
    // release or further tick.
    UI()->ShowComputerScreen();
    EXPECT_FALSE(stick->IsDragging());
    // The release arrives while the stick is hidden. Once the stick shows again, no movement may
    // be left over from the interrupted drag.
    engine::input::InputQueue::FingerUp(1, at + engine::Vec2(80, 0));
    scene.Tick(1.f / 60);
    UI()->ShowInGame();
    scene.Tick(1.f / 60);
    EXPECT_EQ(PlayerInputSystem::Instance()->GetPlayerMovementInput(), engine::Vec2(0));
}
