/*
 * Takes the local ad mediation through loading, showing, rewarding and closing ads, and compares
 * the order in which its callbacks arrive. SetUp installs the service in Sdk and subscribes to the
 * interstitial and rewarded events, and each callback appends one text to calls. Tests then
 * advance simulated time, because initialisation, loads and ad playback complete in later frames.
 * The banner and consent tests read the event file instead of calls.
 */
#include <memory>

#include "SdkFixture.h"
#include "engine/sdk/LocalMediationAds.h"

using namespace engine::sdk;

namespace {

class MediationAdsTest : public SdkFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because it resets Sdk, which would discard a service
        // installed before it.
        SdkFixture::SetUp();
        auto local = std::make_unique<LocalMediationAds>();
        ads = local.get();
        Sdk::SetMediationAds(std::move(local));
        for (auto* events : {&ads->Interstitial, &ads->Rewarded}) {
            // The address tells which of the two event groups this is. The lambdas outlive this
            // loop pass, so they copy the prefix instead of referring to it.
            const std::string f = events == &ads->Rewarded ? "rewarded " : "interstitial ";
            events->OnAdLoadedEvent.Add([this, f](std::string u) { calls.push_back(f + "loaded " + u); });
            events->OnAdLoadFailedEvent.Add([this, f](std::string u, MediationErrorInfo e) {
                calls.push_back(f + "load failed " + u + " " + std::to_string(e.code));
            });
            events->OnAdDisplayedEvent.Add([this, f](std::string u) { calls.push_back(f + "displayed " + u); });
            events->OnAdDisplayFailedEvent.Add(
                [this, f](std::string u, MediationErrorInfo) { calls.push_back(f + "display failed " + u); });
            events->OnAdHiddenEvent.Add([this, f](std::string u) { calls.push_back(f + "hidden " + u); });
            events->OnAdReceivedRewardEvent.Add([this, f](std::string u) { calls.push_back(f + "reward " + u); });
        }
        ads->OnSdkInitializedEvent.Add([this] { calls.push_back("initialized"); });
    }

    // The frame between the two calls lets initialisation finish, since a load made earlier is
    // refused. One second is ten ticks of 0.1, enough for the load to end.
    void InitAndLoadRewarded(const std::string& unit) {
        ads->InitializeSdk();
        Frames(1);
        ads->LoadRewardedAd(unit);
        RunFor(1.f);
    }

    // Not owned: SetUp moves the object into Sdk, so this must not be deleted, nor used once
    // TearDown has reset the SDKs.
    LocalMediationAds* ads = nullptr;
    // One text per callback in order of arrival, such as "rewarded loaded r1".
    std::vector<std::string> calls;
};

TEST_F(MediationAdsTest, RewardedLoadShowAndReward) {
    InitAndLoadRewarded("r1");
    EXPECT_TRUE(ads->IsRewardedAdReady("r1"));
    ads->ShowRewardedAd("r1");
    // Six seconds, or 60 ticks, let the ad play to its end and close with no button pressed.
    RunFor(6.f);
    const std::vector<std::string> expected{"initialized", "rewarded loaded r1", "rewarded displayed r1",
                                            "rewarded reward r1", "rewarded hidden r1"};
    EXPECT_EQ(calls, expected);
    // Showing uses the loaded ad up, so the unit is not ready again until another load.
    EXPECT_FALSE(ads->IsRewardedAdReady("r1"));
}

TEST_F(MediationAdsTest, RewardOrderAndEarlyCloseAreChosenByBehaviour) {
    struct Case {
        const char* name;
        AdBehaviour behaviour;
        bool closeEarly;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"reward after close",
         AdBehaviour{.rewardAfterClose = true},
         false,
         {"rewarded hidden r", "rewarded reward r"}},
        {"closed before the reward", AdBehaviour{}, true, {"rewarded hidden r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The behaviour is set before the load and show it is meant to shape.
        ads->SetBehaviour("r", c.behaviour);
        InitAndLoadRewarded("r");
        ads->ShowRewardedAd("r");
        // The ad needs frames to come up before its close button can be pressed.
        Frames(2);
        if (c.closeEarly) AdScreen::PressClose();
        RunFor(6.f);
        // Only the last entries are compared, since the calls before them are the same setup in
        // both cases. In the early-close case the tail is one entry, so a reward arriving after
        // the close would take that last place and fail the test.
        const std::vector<std::string> tail(calls.end() - static_cast<long>(c.tail.size()), calls.end());
        EXPECT_EQ(tail, c.tail);
    }
}

TEST_F(MediationAdsTest, LoadFailureAndShowWhenNotReady) {
    // Without fill, a load for this unit fails even after initialisation. The two failures are
    // told apart by their codes, -5601 before and 204 after.
    ads->SetBehaviour("i1", AdBehaviour{.fill = false});
    ads->LoadInterstitial("i1");  // before initialisation
    // Lets the first failure be delivered before initialisation starts, which fixes its place
    // ahead of "initialized" in calls.
    Frames(1);
    ads->InitializeSdk();
    Frames(1);
    ads->LoadInterstitial("i1");
    RunFor(1.f);
    EXPECT_FALSE(ads->IsInterstitialReady("i1"));
    ads->ShowInterstitial("i1");
    Frames(1);
    const std::vector<std::string> expected{"interstitial load failed i1 -5601", "initialized",
                                            "interstitial load failed i1 204", "interstitial display failed i1"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(AdScreen::IsShowing());
}

TEST_F(MediationAdsTest, BannerStateFollowsTheCalls) {
    ads->CreateBanner("b", BannerPosition::BottomCenter);
    ads->SetBannerBackgroundColor("b", {0, 0, 0, 1});
    ads->ShowBanner("b");
    // Asserted first because at() throws when the banner is missing.
    ASSERT_EQ(ads->Banners().count("b"), 1u);
    EXPECT_TRUE(ads->Banners().at("b").visible);
    ads->HideBanner("b");
    EXPECT_FALSE(ads->Banners().at("b").visible);
    // Hiding keeps the banner in the map with visible off, while destroying removes its entry.
    ads->DestroyBanner("b");
    EXPECT_TRUE(ads->Banners().empty());
    const std::vector<std::string> expected{"CreateBanner", "SetBannerBackgroundColor", "ShowBanner", "HideBanner",
                                            "DestroyBanner"};
    EXPECT_EQ(EventNames("ads_mediation.jsonl"), expected);
}

TEST_F(MediationAdsTest, ConsentIsKeptAndAccountIdsAreWrittenMasked) {
    EXPECT_FALSE(ads->HasUserConsent().has_value());
    ads->SetHasUserConsent(false);
    // An optional without a value does not equal false, so this tells a refusal from a question
    // that was never answered.
    EXPECT_EQ(ads->HasUserConsent(), false);
    ads->InitializeSdk();
    Frames(1);
    ads->LoadInterstitial("0123456789abcdef");
    RunFor(1.f);
    const auto lines = Lines("ads_mediation.jsonl");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "SetHasUserConsent");
    EXPECT_EQ(lines[0]["fields"]["consent"], false);
    // Searches each whole line, so the full unit id is caught in any field.
    for (const auto& line : lines) EXPECT_EQ(line.dump().find("0123456789abcdef"), std::string::npos) << line.dump();
    EXPECT_EQ(lines.back()["fields"]["unit"], "****cdef");
}

}  // namespace
