#pragma once
// The test room scene of the game content, driven a frame at a time with scripted
// fingers and keys, as a player would drive it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputQueue.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "game/interaction/GrabbedObject.h"
#include "game/interaction/InteractionSystem.h"
#include "game/player/PlayerInputSystem.h"
#include "game/player/PlayerObject.h"
#include "game/sound/SoundEngine.h"
#include "engine/platform/Resources.h"
#include "game/text/LocalePreference.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/ui/HoldControl.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/MessageScreen.h"
#include "game/ui/ProgressBar.h"
#include "support/GameManagers.h"
#include "support/GameStringTable.h"
#include "support/GameSceneTest.h"

class TestRoom : public testing_support::GameSceneTest {
protected:
    static constexpr float kDt = 1.f / 60.f;

    TestRoom() : GameSceneTest(1280, 720) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(testing_support::UseGameStringTable());
        ASSERT_TRUE(scene->LoadFromResource("Scenes/TestRoom"));
        // No save is loaded in the test room, so nothing lifts the cover by itself.
        if (UI() && UI()->BlackFade) UI()->BlackFade->Hide(true);
        Frames(2);
        // The fresh save picks the one-stick layout; the tests look with the look stick
        // unless they choose otherwise.
        Input()->ChangeControllerType(false);
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        game::LocalePreference::Clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(kDt);
    }
    // A finger down and up at a point, one frame each.
    void Tap(engine::Vec2 p) {
        engine::input::InputQueue::FingerDown(0, p);
        Frames(1);
        engine::input::InputQueue::FingerUp(0, p);
        Frames(1);
    }
    // The same with a touch finger, numbered from 1 as a touch screen numbers them.
    void TouchTap(engine::Vec2 p, int finger = 1) {
        engine::input::InputQueue::FingerDown(finger, p);
        Frames(1);
        engine::input::InputQueue::FingerUp(finger, p);
        Frames(1);
    }
    // The middle of an interface element on the screen, where a finger presses it.
    static engine::Vec2 ButtonCentre(engine::GameObject* go) {
        const auto r = go->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
        return r.center();
    }
    void HoldKey(const char* key, int frames) {
        engine::input::InputQueue::Key(key, true);
        Frames(frames);
        engine::input::InputQueue::Key(key, false);
        Frames(1);
    }

    // The test room has no sound; this puts the game scene's sound engine, with its
    // banks, into it and records what plays from now on.
    void AddGameSound() {
        const nlohmann::json sound = testing_support::GameSceneSoundEngine();
        ASSERT_FALSE(sound.is_null());
        scene->InstantiateJson(sound);
        ASSERT_NE(game::SoundEngine::Instance(), nullptr);
        recorder = &engine::Audio::UseRecorder();
        recorder->ClearRecord();
    }
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> out;
        if (recorder)
            for (const auto& p : recorder->played()) out.push_back(p.clip);
        return out;
    }

    engine::GameObject* Find(const char* path) const { return scene->Find(path); }
    game::PlayerObject* Player() const { return Find("Player")->GetComponent<game::PlayerObject>(); }
    game::InteractionSystem* Interaction() const { return game::InteractionSystem::Instance(); }
    game::PlayerInputSystem* Input() const { return game::PlayerInputSystem::Instance(); }
    game::MainUIManager* UI() const { return game::InteractionSystem::MainUI(); }
    // The bottom line's text while it is shown, else empty.
    std::string InfoText() const {
        const auto* line = UI()->BottomMessageScreen.get();
        if (!line || !line->InteractionHint || !line->InteractionHint->activeInHierarchy()) return "";
        return line->ActionName ? line->ActionName->text() : "";
    }
    bool RingShown() const { return UI()->HoldControl && UI()->HoldControl->IsVisible(); }
    float RingFill() const {
        return UI()->HoldControl && UI()->HoldControl->progress ? UI()->HoldControl->progress->Value() : 0.f;
    }
    game::GrabbedObject* Box(const char* name) const { return Find(name)->GetComponent<game::GrabbedObject>(); }
    engine::Transform* CameraT() const { return Player()->CameraTransform(); }

    static constexpr engine::Vec2 kCentre{640, 360};

    engine::RecordingAudioDevice* recorder = nullptr;
};
