#pragma once
// The game's ad, analytics and rating glue in a small scene: the save, the three
// managers (the analytics one with its social starter), fresh local SDKs and the kit
// with no server, so a configuration reaches it only as the stored backup.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalEngineAds.h"
#include "engine/sdk/LocalMediationAds.h"
#include "engine/sdk/LocalReviewService.h"
#include "engine/sdk/LocalSocial.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/AdvertisingManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/RateMyApp.h"
#include "game/save/DataSaver.h"
#include "kit/AdsFixture.h"
#include "kit/Config/ConfigurationBackup.h"

class AdsGlueFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ResetGlue();
        InstallSdks();
    }
    void TearDown() override {
        ResetGlue();
        AdsFixture::TearDown();
    }
    static void ResetGlue() {
        game::AdsSettings::Reset();
        game::AnalyticsManager::ResetStatics();
    }

    // Local SDKs the test can read back.
    void InstallSdks() {
        using namespace engine::sdk;
        auto e = std::make_unique<LocalEngineAds>();
        engineAds = e.get();
        Sdk::SetEngineAds(std::move(e));
        auto m = std::make_unique<LocalMediationAds>();
        mediation = m.get();
        Sdk::SetMediationAds(std::move(m));
        auto a = std::make_unique<LocalAnalytics>();
        analytics = a.get();
        Sdk::SetAnalytics(std::move(a));
        auto t = std::make_unique<LocalAttributionService>();
        attribution = t.get();
        Sdk::SetAttribution(std::move(t));
        auto s = std::make_unique<LocalSocial>();
        social = s.get();
        Sdk::SetSocial(std::move(s));
        auto r = std::make_unique<LocalReviewService>();
        review = r.get();
        Sdk::SetReview(std::move(r));
    }

    void BuildScene() {
        scene.Load(nlohmann::json::parse(R"({"objects": [
            {"name": "DataSaver", "components": [{"type": "DataSaver"}]},
            {"name": "AdvertisingManager", "components": [{"type": "AdvertisingManager"}]},
            {"name": "AnalyticsManager", "components": [
                {"type": "AnalyticsManager", "FacebookStarter": "/AnalyticsManager"},
                {"type": "VexaFacebookStarter"}]},
            {"name": "RateMyApp", "components": [{"type": "RateMyApp"}]}]})"));
        Frames(1);
    }

    game::DataSaver* Saver() const { return game::DataSaver::Instance(); }
    game::AdvertisingManager* Ads() const { return game::AdvertisingManager::Instance(); }
    game::AnalyticsManager* Analytics() const { return game::AnalyticsManager::Instance(); }

    void LoadSave() {
        Saver()->LoadData(false);
        ASSERT_TRUE(Saver()->IsDataLoaded());
    }

    // InitAds, then frames until the kit's one report; the configuration, when given,
    // comes as the backup of an earlier run.
    void StartAds(bool consent, const std::string& backupConfig = {}) {
        if (!backupConfig.empty()) pivra::Config::ConfigurationBackup::SubmitConfig(backupConfig);
        bool reported = false;
        const auto token = pivra::Pivra::OnInitializationCompleted.Subscribe([&](bool) { reported = true; });
        Ads()->InitAds(consent);
        for (int i = 0; i < 200 && !reported; ++i) Frames(1);
        ASSERT_TRUE(reported);
    }

    engine::sdk::LocalEngineAds* engineAds = nullptr;
    engine::sdk::LocalMediationAds* mediation = nullptr;
    engine::sdk::LocalAnalytics* analytics = nullptr;
    engine::sdk::LocalAttributionService* attribution = nullptr;
    engine::sdk::LocalSocial* social = nullptr;
    engine::sdk::LocalReviewService* review = nullptr;
};
