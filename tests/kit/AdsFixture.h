#pragma once
// The kit's ad side as a fresh run sees it: fresh local ad SDKs writing into a temporary
// folder, no configuration until a test gives one (straight to the kit's result handler,
// no server), the adapters' settings at their start values, and frames to run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/time/Time.h"
#include "kit/Ads/AdsNetworkApplovinMaxSdk.h"
#include "kit/Ads/AdsNetworkEngineAds.h"
#include "kit/Ads/PivraAdsManager.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/Logger.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

class AdsFixture : public ::testing::Test {
protected:
    struct Net {
        int id;
        int typeId;
        std::string name;
        std::string type;
        double weight;
    };
    using Meta = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        engine::sdk::SdkEnvironment::SetDataFolder(folder.path() / "sdk");
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        engine::sdk::SdkEnvironment::SetDataFolder({});
    }

    static void ResetAll() {
        pivra::Pivra::Reset();
        engine::sdk::Sdk::Reset();
        engine::MainThread::Drain();
        pivra::Utils::Logger::Reset();
        pivra::PivraSettings::Reset();
        pivra::Ads::AdsNetworkEngineAds::ResetSettings();
        pivra::Ads::AdsNetworkApplovinMaxSdk::ResetSettings();
    }

    // A configuration document as the kit's server sends it.
    static std::string ConfigDocument(const std::vector<Net>& networks, const Meta& meta = {}) {
        nlohmann::json doc = {{"app_id", "k"}, {"config_ts", "1"}, {"adn_ts", "1"}, {"cdn_ts", "1"}, {"meta_ts", "1"}};
        doc["networks"] = nlohmann::json::array();
        for (const auto& n : networks)
            doc["networks"].push_back({{"network_id", std::to_string(n.id)},
                                       {"type_id", std::to_string(n.typeId)},
                                       {"network_iid", n.name},
                                       {"type_iid", n.type},
                                       {"weight", std::to_string(n.weight)}});
        doc["meta"] = nlohmann::json::array();
        for (const auto& [key, value] : meta) doc["meta"].push_back({{"key", key}, {"value", value}});
        return doc.dump();
    }
    // The kit's start-up with this configuration, as if the server had sent it.
    static void UseConfig(const std::vector<Net>& networks, const Meta& meta = {}) {
        pivra::Config::ConfigurationJson json;
        std::string error;
        ASSERT_TRUE(pivra::Config::ConfigurationJson::Read(ConfigDocument(networks, meta), json, error)) << error;
        pivra::Pivra::OnConfigurationDownloaded({true, std::move(json)});
        ASSERT_TRUE(pivra::Pivra::Initialized());
    }
    // The kit's start-up when neither the server nor a backup answered.
    static void UseNoConfig() { pivra::Pivra::OnConfigurationDownloaded({}); }

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
    void RunFor(float seconds, float dt = 0.1f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    // Game time moves on without frames (pacing only looks at the clock).
    static void ClockTo(float seconds) { engine::Time::Advance(seconds - engine::Time::time()); }

    testing_support::TempFolder folder;
    engine::Scene scene;
    engine::LogCapture log;
};
