#pragma once
// The game scene itself, loaded in the test with consent taken as given and played until
// the start-up order has run, so the computer store, the catalogue, the orders and the
// screens are the ones a player meets. Sounds go to a recorder the test reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ShopScreen.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

class ShopFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        engine::Screen::SetSize(1280, 720);
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
        recorder = &engine::Audio::UseRecorder();
        Launch();
    }
    // The game as the next start finds it: a new scene over the files in the data folder.
    void Launch() {
        scene.reset();
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        ASSERT_TRUE(scene->LoadFromResource("Scenes/Game"));
        for (int i = 0; i < 600 && !(Game() && Game()->IsInitialized()); ++i) Frames(1);
        ASSERT_TRUE(Game() && Game()->IsInitialized());
        recorder->ClearRecord();
    }
    void TearDown() override {
        scene.reset();
        engine::Clock::Set(nullptr);
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = false;
        engine::Log::SetConsole(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(kDt);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    game::GameManager* Game() { return game::GameManager::Instance(); }
    game::MainUIManager& UI() { return *Game()->mainUIManager; }
    game::ShopScreen& Shop() { return *UI().ShopScreen; }
    game::ProductManager& Catalogue() { return *game::ProductManager::Instance(); }
    game::OrdersManager& Orders() { return *game::OrdersManager::Instance(); }
    game::DataSaver& Saver() { return *game::DataSaver::Instance(); }

    // The button under the screen object at `path` (from the shop screen), clicked as a
    // finger would.
    bool Press(const std::string& path) {
        engine::Transform* t = Shop().transform()->Find(path);
        auto* b = t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
        return b && b->Press();
    }
    std::string TextAt(const std::string& path) {
        engine::Transform* t = Shop().transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    // The interface clips played since the last call, by their file names.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const auto& p : recorder->played()) clips.push_back(p.clip.substr(p.clip.rfind('/') + 1));
        recorder->ClearRecord();
        return clips;
    }
    static int Count(const std::vector<std::string>& clips, const std::string& name) {
        return static_cast<int>(std::count(clips.begin(), clips.end(), name));
    }

    testing_support::TempFolder folder;
    std::unique_ptr<engine::Scene> scene;
    engine::RecordingAudioDevice* recorder = nullptr;
};
