// The game's ad policy: the checkout threshold, the start of the ad services with the
// advertising consent, and the outcome of each rewarded video.
#include <cctype>
#include <optional>
#include <utility>

#include "AdsGlueFixture.h"
#include "engine/sdk/AdScreen.h"

using namespace game;
using engine::sdk::AdScreen;

namespace {

// The result is strictly above the count: with N 10, 57 gives 60, but 60 is already a multiple and
// gives 70. N 0 has no multiples to step through and gives 0.
TEST(AdvertisingThreshold, NextChecksIsTheNextMultipleOfN) {
    const std::tuple<int, int, int> cases[] = {{10, 0, 10}, {10, 57, 60}, {10, 60, 70}, {7, 6, 7}, {0, 57, 0}};
    for (const auto& [n, checks, expected] : cases)
        EXPECT_EQ(AdvertisingManager::NextChecksFor(n, checks), expected) << "N " << n << ", c " << checks;
}

// One row of the table: what the remote configuration says, how many checkouts the save holds, and
// the N and threshold that must follow.
struct RemoteThreshold {
    const char* name;
    std::optional<std::string> value;  // the "checkouts_for_interstitial" entry, none when absent
    int savedCheckouts;
    int n, nextChecks;
};

class AdvertisingRemoteThreshold : public AdsGlueFixture, public ::testing::WithParamInterface<RemoteThreshold> {};

TEST_P(AdvertisingRemoteThreshold, SetsNAndTheThreshold) {
    const auto& c = GetParam();
    BuildScene();
    LoadSave();
    // The checkouts are in the save before the ads start, because the threshold is worked out from
    // the count at that moment: 20 checkouts with N 7 give 21.
    for (int i = 0; i < c.savedCheckouts; ++i) Saver()->IncreaseCheckouts();
    Meta meta;
    // Without a value the entry is left out altogether, which is a different case from an entry
    // that can't be read.
    if (c.value) meta.push_back({"checkouts_for_interstitial", *c.value});
    StartAds(true, ConfigDocument({{1, 1, "unityads", "interstitial", 1}}, meta));
    EXPECT_EQ(Ads()->interstitalEveryCheckouts, c.n);
    EXPECT_EQ(Ads()->nextChecks, c.nextChecks);
}

// Only a readable value of zero or more replaces the default N of 10. Zero is accepted and gives
// threshold 0, while "-3" and "soon" both leave 10, and so does a missing entry, where 57 saved
// checkouts lead to 60.
INSTANTIATE_TEST_SUITE_P(Values, AdvertisingRemoteThreshold,
                         ::testing::Values(RemoteThreshold{"seven", "7", 0, 7, 7},
                                           RemoteThreshold{"seven after 20", "7", 20, 7, 21},
                                           RemoteThreshold{"zero leaves the time pacing alone", "0", 5, 0, 0},
                                           RemoteThreshold{"negative keeps the default", "-3", 0, 10, 10},
                                           RemoteThreshold{"unreadable keeps the default", "soon", 0, 10, 10},
                                           // The save had loaded before the ads started: counted from its checkouts.
                                           RemoteThreshold{"absent", std::nullopt, 57, 10, 60}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "seven after 20" becomes "seven_after_20". The names must
                             // also stay unique after the replacement.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class AdvertisingGlue : public AdsGlueFixture {};

TEST_F(AdvertisingGlue, WithoutAConfigurationTheSaveLoadedLaterSetsTheThreshold) {
    BuildScene();
    StartAds(false);
    // No checkouts are counted yet, so the default N of 10 gives 10.
    EXPECT_EQ(Ads()->nextChecks, 10);
    LoadSave();  // raises the data-loaded notice
    // Counting checkouts does not move the threshold by itself. The notice raised next makes the
    // manager work it out again, from 12 checkouts to 20.
    for (int i = 0; i < 12; ++i) Saver()->IncreaseCheckouts();
    DataSaver::OnDataLoaded.Raise();
    EXPECT_EQ(Ads()->nextChecks, 20);
}

TEST_F(AdvertisingGlue, TheAdvertisingConsentReachesBothNetworksAndASecondStartOnlyPassesItOn) {
    BuildScene();
    StartAds(false);
    EXPECT_EQ(engineAds->MetaData("gdpr", "consent"), nlohmann::json("false"));
    EXPECT_EQ(mediation->HasUserConsent(), false);
    EXPECT_TRUE(log.Contains("Initiating Pivra"));

    // The second call must hand the new consent to both networks without starting the kit again,
    // hence the counts of 1 below. The two frames give a repeated start the time to show up in the
    // log.
    Ads()->InitAds(true);
    Frames(2);
    EXPECT_EQ(engineAds->MetaData("gdpr", "consent"), nlohmann::json("true"));
    EXPECT_EQ(mediation->HasUserConsent(), true);
    EXPECT_EQ(log.Count("Initiating Pivra"), 1);
    EXPECT_FALSE(log.Contains("is already set!"));
    EXPECT_EQ(log.Count("On Pivra Initialization Completed"), 1);
}

TEST_F(AdvertisingGlue, TheThresholdGatesTheKitAndMovesOnlyWhenAnAdIsShown) {
    BuildScene();
    LoadSave();
    StartAds(true);
    RunFor(1.f);  // the mediation network loads
    ClockTo(100);
    // A count of 9 is below the threshold of 10, so the manager refuses by itself.
    EXPECT_FALSE(Ads()->TryShowInterstitial(9));
    EXPECT_FALSE(log.Contains("PivraAdsManager is not initialized!"));  // the kit was not asked
    for (int i = 0; i < 10; ++i) Saver()->IncreaseCheckouts();
    // The count of 10 reaches the threshold, and since an ad is really shown the threshold moves
    // on to 20.
    EXPECT_TRUE(Ads()->TryShowInterstitial(10));
    EXPECT_EQ(Ads()->nextChecks, 20);
    ASSERT_TRUE(AdScreen::IsShowing());
    EXPECT_EQ(AdScreen::Current()->network, engine::sdk::LocalMediationAds::kNetworkName);
    RunFor(6.f);
    // Paced by the kit: asked, refused, the threshold stays.
    for (int i = 0; i < 10; ++i) Saver()->IncreaseCheckouts();
    // The count reaches 20, but the last ad was only seconds ago and the kit refuses. The
    // threshold moves on a shown ad, not on an asked one, so it stays at 20.
    EXPECT_FALSE(Ads()->TryShowInterstitial(20));
    EXPECT_EQ(Ads()->nextChecks, 20);
    // A job payment asks regardless of the threshold and leaves it.
    ClockTo(200);
    // Called without a count, the method skips the threshold check, and the threshold does not
    // move even though an ad is shown.
    EXPECT_TRUE(Ads()->TryShowInterstitial());
    EXPECT_EQ(Ads()->nextChecks, 20);
}

TEST_F(AdvertisingGlue, EachRewardedShowPaysItsOwnPurposeAndASkippedOneNothing) {
    BuildScene();
    StartAds(true);
    RunFor(1.f);
    std::vector<std::pair<RewardedType, int>> shown;
    std::vector<RewardedType> failed;
    // Both the purpose and the amount are recorded, so a payment booked under another request's
    // purpose would be noticed.
    const auto s1 = Ads()->OnRewardedShown.Subscribe([&](RewardedType t, int a) { shown.emplace_back(t, a); });
    const auto s2 = Ads()->OnRewardedFailure.Subscribe([&](RewardedType t) { failed.push_back(t); });

    Ads()->ShowReawardedVideo(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    ASSERT_TRUE(AdScreen::IsShowing());
    // A second request while the first is on screen fails on its own.
    Ads()->ShowReawardedVideo(RewardedType::SPEED_UP_JOB, 0);
    EXPECT_EQ(failed, std::vector<RewardedType>{RewardedType::SPEED_UP_JOB});
    EXPECT_TRUE(log.Contains("Ad wont show"));
    RunFor(6.f);
    EXPECT_EQ(shown, (std::vector<std::pair<RewardedType, int>>{{RewardedType::ADDITIONAL_DOLLARS_10, 10}}));
    // The field already names the second, failed request when the first video ends, yet the first
    // was paid as ADDITIONAL_DOLLARS_10. The purpose of a payment must therefore travel with its
    // own show and not be read from this field.
    EXPECT_EQ(Ads()->rewardedType, RewardedType::SPEED_UP_JOB);  // the last request

    RunFor(1.f);
    Ads()->ShowReawardedVideo(RewardedType::SPEED_UP_DEILIVERY, 0);
    ASSERT_TRUE(AdScreen::IsShowing());
    RunFor(1.f);
    AdScreen::PressClose();
    RunFor(2.f);
    // The list still holds only the first video; the one closed after a second is reported through
    // the failure notice instead.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(failed.back(), RewardedType::SPEED_UP_DEILIVERY);
    EXPECT_TRUE(log.Contains("Rewarded video failed"));
}

}  // namespace
