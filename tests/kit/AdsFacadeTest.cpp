// The ad facade over the registry: pacing per location, the tries through the networks
// system, the fallback without a configuration, and what reaches the callbacks. Fake
// adapters stand for the networks, so each try's answer is the test's to choose.
#include <stdexcept>

#include "AdsFixture.h"
#include "kit/Ads/AdsManager.h"

using namespace pivra;
using namespace pivra::Ads;

namespace {

// Sends requests through the static ad facade to two scripted networks and checks which one is
// asked, how often, and what the caller hears back. A test arms the fakes' state, starts the kit
// with UseConfig or UseNoConfig, moves the clock and makes a request. The counters in the fakes,
// the two callback counters and the captured log then tell the outcome. Adapter classes are
// registered before the kit's start-up, so a test that calls ResetAll halfway registers them again
// before its next UseConfig.
struct FakeState {
    bool ready = true;   // HasInterstitial / HasRewardedVideo
    bool accept = true;  // a show is taken
    bool throwOnInit = false;
    int initialized = 0;
    int shows = 0;
    int preloads = 0;
    Action completed, failed;
};

// The number exists only to make two distinct classes: FakeAdapter<1> and FakeAdapter<2> each get
// their own static state, so A can refuse while B accepts.
template <int N>
class FakeAdapter : public IAdsNetwork, public IHasInterstitial, public IHasRewardedVideo {
public:
    // Static because adapters are registered by class and the test holds no instance. It outlives
    // a single test, so SetUp has to assign a fresh value.
    static inline FakeState state;
    void Initialize() override {
        // Counted before the throw, so an attempt that fails is counted too.
        ++state.initialized;
        if (state.throwOnInit) throw std::runtime_error("SDK missing");
    }
    bool ShowInterstitial(Action c, Action f) override { return Show(std::move(c), std::move(f)); }
    void PreloadInterstitial() override { ++state.preloads; }
    bool HasInterstitial() override { return state.ready; }
    bool ShowRewardedVideo(Action c, Action f) override { return Show(std::move(c), std::move(f)); }
    void PreloadRewardedVideos() override { ++state.preloads; }
    bool HasRewardedVideo() override { return state.ready; }

private:
    // Both ad types end here and share the counters. A refusal asks for a load and drops the
    // callbacks without running them, so reporting the failure is left to the caller. An accepted
    // show only stores them: nothing completes until the test runs state.completed itself, and a
    // second accepted show replaces the stored pair.
    bool Show(Action c, Action f) {
        ++state.shows;
        if (!state.accept || !state.ready) {
            ++state.preloads;
            return false;
        }
        state.completed = std::move(c);
        state.failed = std::move(f);
        return true;
    }
};
using FakeA = FakeAdapter<1>;
using FakeB = FakeAdapter<2>;

class AdsFacade : public AdsFixture {
protected:
    // The base SetUp resets the kit, so the adapter classes are registered after it.
    void SetUp() override {
        AdsFixture::SetUp();
        FakeA::state = {};
        FakeB::state = {};
        AdsManager::SetAdapterClasses({AdsAdapterClass::Of<FakeA>("fake.A"), AdsAdapterClass::Of<FakeB>("fake.B")});
    }

    // One interstitial request at "gameover"; counts its callbacks.
    bool Interstitial() {
        return PivraAdsManager::ShowInterstitial([this] { ++completed; }, [this] { ++failed; }, "gameover");
    }
    bool Rewarded() {
        return PivraAdsManager::ShowRewardedVideo([this] { ++completed; }, [this] { ++failed; });
    }
    static std::vector<Net> BothFor(const std::string& type, int typeId) {
        return {{1, typeId, "fake.A", type, 1}, {2, typeId, "fake.B", type, 1}};
    }

    int completed = 0;
    int failed = 0;
};

TEST_F(AdsFacade, DelayKeysAndTheirDefaults) {
    struct Case {
        const char* name;
        Meta meta;
        // 200 plus the delay in force: with a location key of 30 and a general key of 90 it is 200
        // + 30 = 230. A value of -1 stands for a location switched off, and the loop then also
        // expects the request itself to be refused.
        float next;  // the entry after a show accepted at 200 s
    };
    const Case cases[] = {
        {"no key", {}, 260},
        {"interstitial_delay", {{"interstitial_delay", "90"}}, 290},
        {"location key wins", {{"interstitial_gameover_delay", "30"}, {"interstitial_delay", "90"}}, 230},
        {"other location's key", {{"interstitial_menu_delay", "30"}}, 260},
        {"decimals are kept", {{"interstitial_delay", "30.5"}}, 230.5f},
        {"a huge number is a long wait", {{"interstitial_delay", "99999999999"}}, 200 + 99999999999.f},
        // A value that is no number keeps the default pacing; it never turns pacing off.
        {"unreadable keeps the default", {{"interstitial_delay", "soon"}}, 260},
        {"a number with a unit keeps the default", {{"interstitial_delay", "30s"}}, 260},
        {"an unreadable location key gives way",
         {{"interstitial_gameover_delay", "abc"}, {"interstitial_delay", "90"}},
         290},
        {"negative switches the location off", {{"interstitial_delay", "-1"}}, -1},
        {"negative location key", {{"interstitial_gameover_delay", "-5"}, {"interstitial_delay", "90"}}, -1},
    };
    for (const auto& c : cases) {
        ResetAll();
        FakeA::state = {};
        AdsManager::SetAdapterClasses({AdsAdapterClass::Of<FakeA>("fake.A")});
        UseConfig({{1, 1, "fake.A", "interstitial", 1}}, c.meta);
        engine::Time::Reset();
        ClockTo(200);
        const bool shown = Interstitial();
        EXPECT_EQ(shown, c.next >= 0) << c.name;
        // A timer reset normally sets the entry to now plus the delay. Running it here shows that
        // a switched-off location keeps its -1 even then.
        if (!shown) PivraAdsManager::ResetInterstitialTimer("gameover");  // a completed rewarded video
        EXPECT_EQ(PivraAdsManager::NextInterstitialTime("gameover"), c.next) << c.name;
    }
}

TEST_F(AdsFacade, FirstBootIsAnEngineTimeReadAtTheFirstQuery) {
    UseConfig(BothFor("interstitial", 1), {{"interstitial_first_boot", "120"}});
    ClockTo(100);
    // The first boot is at 120 and the clock at 100, which gives the 20 s in the log line. No
    // network is asked, but the failure callback runs.
    EXPECT_FALSE(Interstitial());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains("Interstitial gameover is not ready! 20s to display ad"));
    EXPECT_EQ(FakeA::state.shows + FakeB::state.shows, 0);

    ResetAll();
    AdsManager::SetAdapterClasses({AdsAdapterClass::Of<FakeA>("fake.A"), AdsAdapterClass::Of<FakeB>("fake.B")});
    UseConfig(BothFor("interstitial", 1), {{"interstitial_first_boot", "120"}});
    ClockTo(300);
    EXPECT_TRUE(Interstitial());

    // A first-boot value that is no number keeps the default 60 s: no ad at time 0.
    ResetAll();
    AdsManager::SetAdapterClasses({AdsAdapterClass::Of<FakeA>("fake.A"), AdsAdapterClass::Of<FakeB>("fake.B")});
    UseConfig(BothFor("interstitial", 1), {{"interstitial_first_boot", "abc"}});
    log.Clear();
    // ClockTo advances by the difference, so without a restart from zero the way from 300 to 1
    // would be a step of -299.
    engine::Time::Reset();
    ClockTo(1);
    EXPECT_FALSE(Interstitial());
    EXPECT_TRUE(log.Contains("pacing value interstitial_first_boot is no number of seconds"));
    // The limit is inclusive: at exactly 60 s the show is allowed.
    ClockTo(60);
    EXPECT_TRUE(Interstitial());
}

TEST_F(AdsFacade, AnAcceptedShowAndACompletedRewardedVideoPushThePacing) {
    UseConfig(BothFor("interstitial", 1));
    ClockTo(200);
    EXPECT_TRUE(Interstitial());
    EXPECT_EQ(PivraAdsManager::GetInterstitialTimeLeftToShow("gameover"), 60.f);
    ClockTo(240);
    EXPECT_FALSE(PivraAdsManager::CanShowInterstitial("gameover"));
    // The show at 200 left the entry at 260. The reset at 240 moves it to 240 + 60 = 300, which is
    // why 299 is still refused.
    PivraAdsManager::ResetInterstitialTimer("gameover");  // what the game does after a rewarded video
    ClockTo(299);
    EXPECT_FALSE(Interstitial());
    ClockTo(300);
    EXPECT_TRUE(Interstitial());
    EXPECT_EQ(PivraAdsManager::GetInterstitialTimeLeftToShow("never asked"), -1.f);
}

TEST_F(AdsFacade, TenTriesThenOneFailure) {
    UseConfig({{1, 1, "ghost", "interstitial", 1}, {1, 2, "ghost", "video", 1}});
    ClockTo(100);
    EXPECT_FALSE(Interstitial());
    // No adapter class goes by the name ghost, so each try fails, and the only configured network
    // is offered again until ten tries are used up. The caller hears of one failure, not ten.
    EXPECT_EQ(log.Count("Cant show ghost"), 10);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);

    log.Clear();
    EXPECT_FALSE(Rewarded());
    EXPECT_EQ(log.Count("Cant show ghost, implementation found: False"), 10);
    EXPECT_EQ(failed, 2);
}

TEST_F(AdsFacade, ARefusedTryIsReportedAndTheNextNetworkTried) {
    // Priority by force: the lowest weight (B) first; its refusal moves the order to A.
    UseConfig({{1, 1, "fake.A", "interstitial", 2}, {2, 1, "fake.B", "interstitial", 1}}, {{"show_type", "3"}});
    FakeB::state.accept = false;
    ClockTo(100);
    EXPECT_TRUE(Interstitial());
    EXPECT_EQ(FakeB::state.shows, 1);
    EXPECT_EQ(FakeA::state.shows, 1);
    EXPECT_EQ(log.Count("Cant show fake.B"), 1);
    FakeA::state.completed();
    EXPECT_EQ(completed, 1);
    // B's refusal was made good by the next try, so it never reaches the caller.
    EXPECT_EQ(failed, 0);
}

TEST_F(AdsFacade, RegisteredNamesMapToTheirClassAndTheFirstRegistrationStays) {
    // The name network-x is not among those given in SetUp, so this mapping alone decides which
    // class serves it. The second call below is logged and changes nothing.
    PivraAdsManager::SetIdForAd<FakeB>("network-x");
    PivraAdsManager::SetIdForAd<FakeA>("network-x");
    EXPECT_TRUE(log.Contains("network-x is already set!"));
    UseConfig({{1, 2, "network-x", "video", 1}});
    EXPECT_TRUE(Rewarded());
    EXPECT_EQ(FakeB::state.shows, 1);
    EXPECT_EQ(FakeA::state.shows, 0);
}

TEST_F(AdsFacade, AnAdTypeTheConfigurationLacks) {
    UseConfig(BothFor("interstitial", 1));
    EXPECT_FALSE(Rewarded());
    EXPECT_TRUE(log.Contains("video is not enabled for this application!"));
    EXPECT_EQ(completed + failed, 0);  // no callback for rewarded

    // An empty network list: nothing is supported.
    ResetAll();
    AdsManager::SetAdapterClasses({AdsAdapterClass::Of<FakeA>("fake.A")});
    UseConfig({});
    EXPECT_FALSE(Interstitial());
    EXPECT_TRUE(log.Contains("interstitial is not enabled for this application!"));
    // Unlike the rewarded request above, an unsupported interstitial does run its failure
    // callback.
    EXPECT_EQ(failed, 1);
}

TEST_F(AdsFacade, WithoutAConfigurationTheRegistryShowsWithDefaultPacing) {
    FakeA::state.ready = FakeB::state.ready = false;
    UseNoConfig();
    EXPECT_FALSE(PivraAdsManager::Initialized());
    ClockTo(30);
    EXPECT_FALSE(Interstitial());  // before the default first boot at 60 s
    EXPECT_EQ(FakeA::state.shows + FakeB::state.shows, 0);
    ClockTo(65);
    EXPECT_FALSE(Interstitial());
    // The random pick, then each adapter in turn, each asked to load; one failure.
    EXPECT_EQ(FakeA::state.shows + FakeB::state.shows, 3);
    EXPECT_EQ(FakeA::state.preloads + FakeB::state.preloads, 3);
    // One failure comes from the pacing refusal at 30 s, the other from the attempt at 65 s.
    EXPECT_EQ(failed, 2);
    // The timer moved on although nothing was shown.
    EXPECT_EQ(PivraAdsManager::NextInterstitialTime("gameover"), 125.f);

    // Only B can take the show now, so the result is the same whichever adapter the random pick
    // falls on.
    FakeB::state.ready = true;
    EXPECT_TRUE(Rewarded());  // no pacing for rewarded videos
    FakeB::state.completed();
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsFacade, BeforeTheKitsStartUpNothingIsShownAndNothingCalledBack) {
    // 100 s is past the default first boot of 60 s, so pacing cannot be the reason for the
    // refusals.
    ClockTo(100);
    EXPECT_FALSE(Interstitial());
    EXPECT_FALSE(Rewarded());
    EXPECT_EQ(log.Count("Ads Manager is not initialized!"), 2);
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(AdsFacade, AnAdapterThatThrowsAtStartUpLeavesTheOthersAndTheReportIntact) {
    // Has to be set before UseConfig, because the adapters are initialized during the kit's
    // start-up.
    FakeA::state.throwOnInit = true;
    bool reported = false;
    const auto token = Pivra::OnInitializationCompleted.Subscribe([&](bool) { reported = true; });
    UseConfig(BothFor("video", 2));
    EXPECT_TRUE(reported);
    EXPECT_TRUE(PivraAdsManager::Initialized());
    EXPECT_EQ(FakeB::state.initialized, 1);
    EXPECT_TRUE(log.Contains("couldn't initialize fake.A: SDK missing"));
    // With A refusing as well, a successful show can only come from B.
    FakeA::state.accept = false;
    EXPECT_TRUE(Rewarded());
}

}  // namespace
