// The two ad network adapters over the local ad SDKs: start-up, loading, and how each
// SDK answer ends a show in exactly one callback.
#include <fstream>

#include "AdsFixture.h"
#include "engine/sdk/LocalEngineAds.h"
#include "engine/sdk/LocalMediationAds.h"

using namespace pivra::Ads;
using namespace engine::sdk;

namespace {

// Puts a local SDK behind each adapter. Sdk owns them; the raw pointers are kept so that tests can
// change how the SDKs behave.
class AdsAdapters : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        auto e = std::make_unique<LocalEngineAds>();
        // Taken before the move, which leaves the unique_ptr empty.
        engineSdk = e.get();
        Sdk::SetEngineAds(std::move(e));
        auto m = std::make_unique<LocalMediationAds>();
        mediationSdk = m.get();
        Sdk::SetMediationAds(std::move(m));
    }

    // Counts callbacks, where a flag would hide a second call for the same show. The callbacks
    // hold this object's address, so it must stay in place for as long as a show may still answer.
    struct Outcome {
        int completed = 0;
        int failed = 0;
        Action Completed() {
            return [this] { ++completed; };
        }
        Action Failed() {
            return [this] { ++failed; };
        }
    };

    // Events of an SDK's JSON-lines file with this name (and format, when given).
    int Count(const std::string& file, const std::string& event, const std::string& format = {}) const {
        // The file is read from its start on each call, so the result is a running total. Tests
        // take it before and after a step and compare the difference.
        int n = 0;
        std::ifstream in(folder.path() / "sdk" / file);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            if (j["event"] != event) continue;
            // An event without a format field counts as having an empty one, so it is left out
            // whenever a format is asked for.
            if (format.empty() || j["fields"].value("format", "") == format) ++n;
        }
        return n;
    }

    std::unique_ptr<AdsNetworkEngineAds> StartedEngineAds() {
        // The id must be set before Initialize, because the adapter does not start with an empty
        // one. The second that follows covers the start-up and the first load of both units.
        AdsNetworkEngineAds::GameId = "1234567";
        auto adapter = std::make_unique<AdsNetworkEngineAds>();
        adapter->Initialize();
        RunFor(1.f);
        // EXPECT and not ASSERT, since the fatal checks can only be used in functions that return
        // void.
        EXPECT_TRUE(adapter->HasInterstitial());
        EXPECT_TRUE(adapter->HasRewardedVideo());
        return adapter;
    }
    // Makes no check that ads are ready, because it also serves the test in which no load
    // succeeds.
    std::unique_ptr<AdsNetworkApplovinMaxSdk> StartedMediation() {
        auto adapter = std::make_unique<AdsNetworkApplovinMaxSdk>();
        adapter->Initialize();
        RunFor(1.f);
        return adapter;
    }

    LocalEngineAds* engineSdk = nullptr;
    LocalMediationAds* mediationSdk = nullptr;
    // A member of the fixture, so it outlives the adapters that tests create as locals.
    Outcome outcome;
};

// Relies on GameId being empty when the test begins. A show attempt is then turned down by its
// return value, and it must not ask for a load either.
TEST_F(AdsAdapters, EngineAdsWithoutAGameIdNeverStarts) {
    AdsNetworkEngineAds adapter;
    adapter.Initialize();
    RunFor(1.f);
    EXPECT_TRUE(log.Contains("the game id is empty"));
    EXPECT_EQ(Count("ads_engine.jsonl", "Initialize"), 0);
    EXPECT_FALSE(adapter.ShowInterstitial(outcome.Completed(), outcome.Failed()));
    EXPECT_TRUE(log.Contains("Interstitial is not loaded"));
    EXPECT_EQ(Count("ads_engine.jsonl", "Load"), 0);
}

TEST_F(AdsAdapters, EngineAdsShowsOneAdAtATimeAndLoadsAgainAfterIt) {
    auto adapter = StartedEngineAds();
    const int loads = Count("ads_engine.jsonl", "Load");
    EXPECT_TRUE(adapter->ShowInterstitial(outcome.Completed(), outcome.Failed()));
    EXPECT_FALSE(adapter->HasInterstitial());
    // Another request while the ad is up: refused at once, no load asked.
    Outcome second;
    // A refused show returns false and calls neither callback; that is why both counters of the
    // second outcome stay at zero to the end.
    EXPECT_FALSE(adapter->ShowRewardedVideo(second.Completed(), second.Failed()));
    EXPECT_TRUE(log.Contains("Already showing ad, skipping"));
    EXPECT_EQ(Count("ads_engine.jsonl", "Load"), loads);
    // Long enough for the ad to run out, report its completion and be followed by a new load.
    RunFor(6.f);
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(second.completed + second.failed, 0);
    EXPECT_TRUE(adapter->HasInterstitial());  // loaded again
}

TEST_F(AdsAdapters, EngineAdsRewardsOnlyAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool rewarded;
        bool closeEarly;
        int completed, failed;
    };
    // Closing early fails a rewarded video but still completes an interstitial, which has nothing
    // to earn.
    const Case cases[] = {
        {"rewarded watched", true, false, 1, 0},
        {"rewarded skipped", true, true, 0, 1},
        {"interstitial closed early", false, true, 1, 0},
    };
    for (const auto& c : cases) {
        auto adapter = StartedEngineAds();
        Outcome o;
        ASSERT_TRUE(c.rewarded ? adapter->ShowRewardedVideo(o.Completed(), o.Failed())
                               : adapter->ShowInterstitial(o.Completed(), o.Failed()));
        // The ad needs to be on screen before the close button can be pressed.
        RunFor(1.f);
        if (c.closeEarly) AdScreen::PressClose();
        RunFor(6.f);
        EXPECT_EQ(o.completed, c.completed) << c.name;
        EXPECT_EQ(o.failed, c.failed) << c.name;
    }
}

TEST_F(AdsAdapters, EngineAdsDisplayFailureEndsTheShowOnceAndLoadsAgain) {
    // Set before the adapter starts, with the unit's id as the key. The load itself succeeds and
    // only the display fails, so the show is accepted and the failure comes later through the
    // callback.
    engineSdk->SetBehaviour("Interstitial_Android", AdBehaviour{.displayFails = true});
    auto adapter = StartedEngineAds();
    const int loads = Count("ads_engine.jsonl", "Load");
    ASSERT_TRUE(adapter->ShowInterstitial(outcome.Completed(), outcome.Failed()));
    RunFor(1.f);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.completed, 0);
    EXPECT_EQ(Count("ads_engine.jsonl", "Load"), loads + 1);
}

TEST_F(AdsAdapters, EngineAdsAsksForOneLoadWhateverTheNumberOfTries) {
    engineSdk->SetDefaultBehaviour(AdBehaviour{.fill = false});
    auto adapter = std::make_unique<AdsNetworkEngineAds>();
    // Started by hand, as StartedEngineAds expects both ads to be loaded and here none ever fills.
    AdsNetworkEngineAds::GameId = "1234567";
    adapter->Initialize();
    RunFor(1.f);
    const int loads = Count("ads_engine.jsonl", "Load");
    // No time passes between the ten tries, so the load asked by the first is still pending during
    // the others and the total grows by one, not ten.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(adapter->ShowInterstitial(outcome.Completed(), outcome.Failed()));
    EXPECT_EQ(Count("ads_engine.jsonl", "Load"), loads + 1);
    RunFor(1.f);  // that load failed: the next try asks again
    EXPECT_FALSE(adapter->ShowInterstitial(outcome.Completed(), outcome.Failed()));
    EXPECT_EQ(Count("ads_engine.jsonl", "Load"), loads + 2);
    // None of these shows began, so none may report an end.
    EXPECT_EQ(outcome.completed + outcome.failed, 0);
}

TEST_F(AdsAdapters, UnitIdsOfAnUnknownUnitChangeNothing) {
    // 3 and -1 match no unit, one above the known values and one below. The six ids must still
    // read as their defaults, so the calls may neither store the value nor fall back to some other
    // unit.
    AdsNetworkEngineAds::SetAdUnitId(static_cast<AdsUnits>(3), "x");
    AdsNetworkApplovinMaxSdk::SetIdForAdUnit(static_cast<AdsUnits>(-1), "x");
    EXPECT_EQ(AdsNetworkEngineAds::AdUnitIntersitial, "Interstitial_Android");
    EXPECT_EQ(AdsNetworkEngineAds::AdUnitRewarded, "Rewarded_Android");
    EXPECT_EQ(AdsNetworkEngineAds::AdUnitBanner, "Banner_Android");
    EXPECT_EQ(AdsNetworkApplovinMaxSdk::_interstitialAdUnitIdentifier, "_interstitial_unit_");
    EXPECT_EQ(AdsNetworkApplovinMaxSdk::_rewardedAdUnitIdentifier, "_rewarded_unit_");
    EXPECT_EQ(AdsNetworkApplovinMaxSdk::_bannerAdUnitIdentifier, "_banner_unit_");
}

TEST_F(AdsAdapters, MediationStartsThenLoadsBothUnitsKeepingItsIdsOutOfTheLogs) {
    AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial, "0123456789abcdef");
    AdsNetworkApplovinMaxSdk::OverrideSdkKey("key-of-the-mediation-network-0000000000000000");
    int finished = 0;
    // Subscribed before the start, since the event fires while the adapter starts up.
    const auto token = AdsNetworkApplovinMaxSdk::OnFinishedSdkInitialization.Subscribe([&] { ++finished; });
    auto adapter = StartedMediation();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(adapter->HasInterstitial());
    EXPECT_TRUE(adapter->HasRewardedVideo());
    // Every log line is searched for both values. The SDK's own file may show the unit id only
    // with its beginning masked, as ****cdef.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("key-of-the-mediation"), std::string::npos) << line.text;
    }
    std::ifstream in(folder.path() / "sdk" / "ads_mediation.jsonl");
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(file.find("0123456789abcdef"), std::string::npos);
    EXPECT_NE(file.find("****cdef"), std::string::npos);
}

TEST_F(AdsAdapters, MediationDisplayFailureEndsTheShowOnceAndLoadsAgain) {
    mediationSdk->SetBehaviour("_interstitial_unit_", AdBehaviour{.displayFails = true});
    auto adapter = StartedMediation();
    // The format is given because rewarded loads are written to the same file and would be counted
    // too.
    const int loads = Count("ads_mediation.jsonl", "Load", "interstitial");
    ASSERT_TRUE(adapter->ShowInterstitial(outcome.Completed(), outcome.Failed()));
    RunFor(1.f);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.completed, 0);
    EXPECT_EQ(Count("ads_mediation.jsonl", "Load", "interstitial"), loads + 1);
}

TEST_F(AdsAdapters, MediationRewardedAdPaysOnlyForItsReward) {
    struct Case {
        const char* name;
        AdBehaviour behaviour;
        bool closeEarly;
        int completed, failed;
    };
    // The reward decides the result and not the close: it may come just after the ad is gone and
    // must still count as completed.
    const Case cases[] = {
        {"reward before the close", {}, false, 1, 0},
        {"reward just after the close", {.rewardAfterClose = true}, false, 1, 0},
        {"closed before the reward", {}, true, 0, 1},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so the late reward of one case does not carry over to the next.
        mediationSdk->SetBehaviour("_rewarded_unit_", c.behaviour);
        auto adapter = StartedMediation();
        Outcome o;
        ASSERT_TRUE(adapter->ShowRewardedVideo(o.Completed(), o.Failed())) << c.name;
        RunFor(1.f);
        if (c.closeEarly) {
            AdScreen::PressClose();
            // One frame after the close the adapter must still be waiting for a late reward. The
            // failure is reported only when none has come.
            Frames(1);
            EXPECT_EQ(o.failed, 0) << c.name << ": the reward may still come";
        }
        RunFor(6.f);
        EXPECT_EQ(o.completed, c.completed) << c.name;
        EXPECT_EQ(o.failed, c.failed) << c.name;
    }
}

TEST_F(AdsAdapters, MediationKeepsTheCallbacksOfEachUnitApart) {
    auto adapter = StartedMediation();
    Outcome rewarded, interstitial;
    ASSERT_TRUE(adapter->ShowRewardedVideo(rewarded.Completed(), rewarded.Failed()));
    // The SDK takes the interstitial, then fails it: another ad is on screen.
    ASSERT_TRUE(adapter->ShowInterstitial(interstitial.Completed(), interstitial.Failed()));
    RunFor(6.f);
    EXPECT_EQ(interstitial.failed, 1);
    EXPECT_EQ(interstitial.completed, 0);
    EXPECT_EQ(rewarded.completed, 1);
    EXPECT_EQ(rewarded.failed, 0);
}

TEST_F(AdsAdapters, MediationLoadFailuresBackOff) {
    mediationSdk->SetDefaultBehaviour(AdBehaviour{.fill = false});
    auto adapter = StartedMediation();
    // With the second spent on starting, about 11 s pass. Leaving out the start-up time, requests
    // fall near 0, 1.5, 4 and 8.5 s, which makes four; the bounds leave room for one more or less.
    RunFor(10.f);
    // Waits of 1, 2, 4 s between answers of 0.5 s: a handful of requests, not one per answer.
    const int loads = Count("ads_mediation.jsonl", "Load", "interstitial");
    EXPECT_GE(loads, 3);
    EXPECT_LE(loads, 5);
    // The unit counts as loading during the waits between requests too, which is what keeps a show
    // attempt from sending one of its own.
    EXPECT_TRUE(adapter->IsLoading(AdsUnits::Interstitial));
    // A show attempt meanwhile adds no request of its own.
    EXPECT_FALSE(adapter->ShowInterstitial(outcome.Completed(), outcome.Failed()));
    EXPECT_EQ(Count("ads_mediation.jsonl", "Load", "interstitial"), loads);
}

}  // namespace
