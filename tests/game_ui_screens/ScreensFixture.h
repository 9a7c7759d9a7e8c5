#pragma once
// The store of the store tests with the game's managers and its whole interface: the
// consent object, the clock, the player manager, analytics, the sound engine with its
// banks, the input system, the quality switch and the interface template. The save
// loads as at a launch; a relaunch builds the scene again over the files on disk.
// Analytics go to a recorder instead of the local event log.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/ui/MainUIManager.h"
#include "game_store/StoreFixture.h"
#include "support/GameManagers.h"

// What the analytics service received: design events while submission was on.
class RecordingAnalytics : public engine::sdk::IAnalytics {
public:
    void Initialize() override { initialized = true; }
    void SetEnabledEventSubmission(bool enabled) override { submission = enabled; }
    void NewDesignEvent(const std::string& eventName) override {
        if (initialized && submission) events.push_back(eventName);
    }
    void NewProgressionEvent(engine::sdk::ProgressionStatus, const std::string&) override {}
    bool initialized = false;
    bool submission = false;
    std::vector<std::string> events;
};

// The consent is answered before each test; ScreensScene launches when the test asks
// (Launch), ScreensFixture before each test.
class ScreensScene : public StoreScene {
protected:
    void SetUp() override {
        StoreScene::SetUp();
        testing_support::StoreConsent(1, 1, 1);
    }
    void TearDown() override {
        StoreScene::TearDown();
        engine::sdk::Sdk::Reset();
        Corvane::GDPR::GDPRMain::_onFilledConsentsAction = nullptr;
    }

    // A launch over the files now on disk: the scene, the save loaded, the game started.
    // `change` may add objects to the scene first.
    void Launch(const std::function<void(nlohmann::json&)>& change = {}) {
        scene.reset();
        engine::sdk::Sdk::Reset();
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        engine::sdk::Sdk::SetAnalytics(std::move(recorder));
        audio = &engine::Audio::UseRecorder();
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        nlohmann::json j = SceneJson();
        for (const char* object :
             {R"({"name": "GDPR", "template": "_Prefabs/UI/GDPR"})",
              R"({"name": "Clock", "components": [{"type": "GameTimeManager"}]})",
              R"({"name": "Players", "components": [{"type": "PlayerManager"}]})",
              R"({"name": "Analytics", "components": [{"type": "AnalyticsManager"}]})",
              R"({"name": "Input", "components": [{"type": "PlayerInputSystem"}]})",
              R"({"name": "Quality", "components": [{"type": "QualityManager"}]})",
              R"({"name": "GameManager", "components": [{"type": "GameManager", "mainUIManager": "/UI"}]})",
              R"({"name": "UI", "template": "_Prefabs/UI/MainUI"})"})
            j["objects"].push_back(nlohmann::json::parse(object));
        j["objects"].push_back(testing_support::GameSceneSoundEngine());
        if (change) change(j);
        scene->Load(j);
        for (int i = 0; i < 600 && !(Saver() && Saver()->IsDataLoaded()); ++i) Frames(1);
        ASSERT_TRUE(Saver()->IsDataLoaded());
        Frames(2);
        audio->ClearRecord();
    }

    game::MainUIManager& Ui() { return *game::GameManager::Instance()->mainUIManager; }
    game::GameManager& Game() { return *game::GameManager::Instance(); }
    // Presses a button of the interface as a player does; false when it cannot be pressed.
    bool Press(const std::string& path) {
        engine::GameObject* go = scene->Find(path);
        auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        return button && button->Press();
    }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<no label>"; }
    // The interface sounds played since the last call, by clip name.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& p : audio->played()) clips.push_back(p.clip);
        audio->ClearRecord();
        return clips;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    RecordingAnalytics* analytics = nullptr;
    engine::RecordingAudioDevice* audio = nullptr;
};

class ScreensFixture : public ScreensScene {
protected:
    void SetUp() override {
        ScreensScene::SetUp();
        Launch();
    }
};
