// Ads in a running game: the orchestrator starts them at consent done, booked sales ask
// for an interstitial once the threshold is reached, and a rewarded video pays only when
// it was watched to the end.
#include "AdsGlueFixture.h"
#include "engine/platform/Preferences.h"
#include "engine/sdk/AdScreen.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"

using namespace game;
using Corvane::GDPR::GDPRMain;
using engine::sdk::AdScreen;

namespace {

// The three consent answers are stored before the scene loads, and the ads come up through the
// game's own start-up instead of a direct start by the test. Every test here therefore begins with
// the ads kit given time to initialize and the welcome message confirmed.
class AdsInGame : public AdsGlueFixture {
protected:
    void SetUp() override {
        AdsGlueFixture::SetUp();
        GDPRMain::AssumeConsentWhenUnanswered = false;
        auto& p = engine::Preferences::Instance();
        p.SetInt(GDPRMain::AnalyticsConsentKey, 1);
        // Advertising is refused while analytics is granted, so a mix-up of the two consents
        // shows: the first test expects no ad consent but running analytics.
        p.SetInt(GDPRMain::AdvertisementConsentKey, 0);
        p.SetInt(GDPRMain::AppropriateAgeKey, 1);
        scene.Load(nlohmann::json::parse(R"({"objects": [
            {"name": "DataSaver", "components": [{"type": "DataSaver"}]},
            {"name": "GameManager", "components": [{"type": "GameManager", "mainUIManager": "/UI"}]},
            {"name": "TutorialManager", "components": [{"type": "TutorialManager"}]},
            {"name": "AdvertisingManager", "components": [{"type": "AdvertisingManager"}]},
            {"name": "AnalyticsManager", "components": [
                {"type": "AnalyticsManager", "FacebookStarter": "/AnalyticsManager"},
                {"type": "VexaFacebookStarter"}]},
            {"name": "RateMyApp", "components": [{"type": "RateMyApp"}]},
            {"name": "UI", "template": "_Prefabs/UI/MainUI"},
            {"name": "GDPR", "components": [{"type": "GDPRMain"}]}]})"));
        // Start-up spans several frames, so this polls the kit and gives up after 300 frames
        // instead of hanging.
        for (int i = 0; i < 300 && !pivra::Ads::AdsManager::Initialized(); ++i) Frames(1);
        GameManager::Instance()->CofirmWelcomeMessage();
        RunFor(1.f);
    }

    static GameManager* Game() { return GameManager::Instance(); }
    void Sale() { Game()->OnCheckoutCompleted(4.f, 4.f, 1, nullptr); }
};

TEST_F(AdsInGame, ConsentDoneStartsTheAdsWithTheAdvertisingConsent) {
    ASSERT_TRUE(Ads()->IsInitialized());
    EXPECT_EQ(mediation->HasUserConsent(), false);
    // The start passes the consent as the string "false", which a JSON comparison keeps apart from
    // the boolean false.
    EXPECT_EQ(engineAds->MetaData("gdpr", "consent"), nlohmann::json("false"));
    EXPECT_TRUE(Analytics()->IsInitialized());
}

TEST_F(AdsInGame, TheInterstitialShowsAfterTheThresholdOfSales) {
    ClockTo(100);
    // The threshold starts at 10, so nine sales show nothing and the tenth opens the ad and moves
    // the threshold to 20.
    for (int i = 0; i < 9; ++i) Sale();
    EXPECT_FALSE(AdScreen::IsShowing());
    Sale();
    ASSERT_TRUE(AdScreen::IsShowing());
    EXPECT_EQ(AdScreen::Current()->format, engine::sdk::AdFormat::Interstitial);
    EXPECT_EQ(Ads()->nextChecks, 20);
    RunFor(6.f);
    EXPECT_FALSE(AdScreen::IsShowing());
}

TEST_F(AdsInGame, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    const float dollars = Saver()->GetDollars();
    ClockTo(100);
    Game()->ShowRewarded(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    ASSERT_TRUE(AdScreen::IsShowing());
    RunFor(1.f);
    // Closing after one second of a video that needs longer counts as skipped, so the balance must
    // stay as it was.
    AdScreen::PressClose();
    RunFor(2.f);
    EXPECT_FLOAT_EQ(Saver()->GetDollars(), dollars);

    // The speed-up of a delivery: watched to the end, it also pauses interstitials.
    std::vector<RewardedType> paid;
    // The handler writes to paid by reference; paid is declared before the token, so it is
    // destroyed after it.
    const auto token = Ads()->OnRewardedShown.Subscribe([&](RewardedType t, int) { paid.push_back(t); });
    Game()->ShowRewarded(RewardedType::SPEED_UP_DEILIVERY, 0);
    ASSERT_TRUE(AdScreen::IsShowing());
    RunFor(6.f);
    EXPECT_EQ(paid, std::vector<RewardedType>{RewardedType::SPEED_UP_DEILIVERY});
    // The pause is set at some moment within the 6 seconds just run, so the next time is compared
    // with a tolerance of one second.
    EXPECT_NEAR(*pivra::Ads::PivraAdsManager::NextInterstitialTime("gameover"), engine::Time::time() + 60.f, 1.f);

    RunFor(1.f);
    Game()->ShowRewarded(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    RunFor(6.f);
    // The balance is one payment of 10 above the start: neither the closed video nor the speed-up
    // added money.
    EXPECT_FLOAT_EQ(Saver()->GetDollars(), dollars + 10.f);
}

}  // namespace
