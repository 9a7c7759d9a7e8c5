/*
 * Plays the game's side of the ad interface against LocalEngineAds, which answers loads and shows
 * without a network and puts a placeholder on AdScreen. Listeners are called in a later frame, so
 * each test makes a call, runs some frames and then looks at the recorded answers. The usual order
 * is initialise, load, show, and the failure tests break that order or change a unit's behaviour.
 * Some tests also read the event log that the calls leave behind.
 */
#include <memory>

#include "SdkFixture.h"
#include "engine/sdk/LocalEngineAds.h"

using namespace engine::sdk;

namespace {

class EngineAdsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        auto local = std::make_unique<LocalEngineAds>();
        // The raw pointer is taken before the move, which leaves local empty. Sdk owns the object
        // from then on, so ads is valid for as long as Sdk keeps it.
        ads = local.get();
        Sdk::SetEngineAds(std::move(local));
    }

    // Initialises with a game id and loads `unit`, returning what the load answered.
    std::string InitAndLoad(const std::string& unit) {
        bool initDone = false;
        // The listener holds a reference to a local flag, so the answer has to arrive in the frame
        // run below, before this function returns.
        ads->Initialize("1234567", false, {[&] { initDone = true; }, nullptr});
        Frames(1);
        EXPECT_TRUE(initDone);
        std::string answer;
        ads->Load(unit, {[&](const std::string& u) { answer = "loaded " + u; },
                         [&](const std::string& u, EngineAdsLoadError e, const std::string&) {
                             answer = std::string("failed ") + u + " " + ToString(e);
                         }});
        // One second is enough for the local load to answer. An empty string returned from here
        // means that neither callback came.
        RunFor(1.f);
        return answer;
    }

    // One list for all callbacks, so that the tests check their order as well as their content.
    std::vector<std::string> calls;
    // The callbacks capture the fixture, not locals, so they may arrive long after this function
    // has returned.
    EngineAdsShowListener Recorder() {
        return {[this](const std::string& u, EngineAdsShowError e, const std::string&) {
                    calls.push_back("failure " + u + " " + ToString(e));
                },
                [this](const std::string& u) { calls.push_back("start " + u); },
                [this](const std::string& u) { calls.push_back("click " + u); },
                [this](const std::string& u, EngineAdsShowCompletionState s) {
                    calls.push_back("complete " + u + " " + ToString(s));
                }};
    }

    LocalEngineAds* ads = nullptr;
};

TEST_F(EngineAdsTest, LoadThenShowRunsThePlaceholderAndCompletes) {
    EXPECT_EQ(InitAndLoad("Rewarded_Android"), "loaded Rewarded_Android");
    EXPECT_TRUE(ads->IsLoaded("Rewarded_Android"));

    ads->Show("Rewarded_Android", Recorder());
    EXPECT_TRUE(ads->IsShowing());
    ASSERT_NE(AdScreen::Current(), nullptr);
    EXPECT_EQ(AdScreen::Current()->unitId, "Rewarded_Android");
    EXPECT_TRUE(calls.empty());  // answers come in a later frame
    RunFor(2.f);
    EXPECT_EQ(calls, std::vector<std::string>{"start Rewarded_Android"});
    // The placeholder runs for 5 s, so 3 s are left after 2 s. The tolerance covers the frames it
    // takes to start.
    EXPECT_NEAR(AdScreen::Current()->SecondsLeft(), 3.f, 0.15f);
    // This makes 5.5 s in all, past the end of the placeholder, so the show completes by itself
    // without a press on close.
    RunFor(3.5f);
    EXPECT_EQ(calls.back(), "complete Rewarded_Android COMPLETED");
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_FALSE(AdScreen::IsShowing());
    EXPECT_FALSE(ads->IsLoaded("Rewarded_Android"));  // used up

    // The log holds requests as well as answers, in the order they happened. No click is listed
    // because nothing tapped the ad.
    const std::vector<std::string> expected{
        "Initialize", "InitializationComplete", "Load", "Loaded", "Show", "ShowStart", "ShowComplete"};
    EXPECT_EQ(EventNames("ads_engine.jsonl"), expected);
    // The game id is an account id: only its end is written.
    EXPECT_EQ(Lines("ads_engine.jsonl")[0]["fields"]["gameId"], "****4567");
}

TEST_F(EngineAdsTest, FailuresReachTheirListeners) {
    // The behaviour is set per unit and before the load, because it decides how that load is
    // answered.
    ads->SetBehaviour("Interstitial_Android", AdBehaviour{.fill = false});
    EXPECT_EQ(InitAndLoad("Interstitial_Android"), "failed Interstitial_Android NO_FILL");

    // Not loaded.
    ads->Show("Interstitial_Android", Recorder());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"failure Interstitial_Android NOT_READY"});
    EXPECT_FALSE(AdScreen::IsShowing());

    // Taken, then the display fails.
    calls.clear();
    // Only the display is made to fail, so the load still succeeds. The single failure call shows
    // that no start is reported for an ad that never appeared.
    ads->SetBehaviour("Broken", AdBehaviour{.displayFails = true});
    ASSERT_EQ(InitAndLoad("Broken"), "loaded Broken");
    ads->Show("Broken", Recorder());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"failure Broken VIDEO_PLAYER_ERROR"});

    // Closed early counts as skipped; a second show while one is up is refused.
    calls.clear();
    ASSERT_EQ(InitAndLoad("A"), "loaded A");
    ASSERT_EQ(InitAndLoad("B"), "loaded B");
    ads->Show("A", Recorder());
    ads->Show("B", Recorder());
    // Both answers must be in before the close: A has started and B has been refused. The refusal
    // does not disturb A, which is still the one that the close button ends.
    Frames(2);
    AdScreen::PressClose();
    Frames(1);
    const std::vector<std::string> expected{"start A", "failure B ALREADY_SHOWING", "complete A SKIPPED"};
    EXPECT_EQ(calls, expected);
}

TEST_F(EngineAdsTest, InitialisationWithoutAGameIdFailsAndConsentIsKept) {
    std::string failed;
    // The success slot is left null because this call is expected to fail; the failure still
    // arrives through the listener, a frame later.
    ads->Initialize("", false,
                    {nullptr, [&](EngineAdsInitializationError e, const std::string&) { failed = ToString(e); }});
    Frames(1);
    EXPECT_EQ(failed, "INVALID_ARGUMENT");
    EXPECT_FALSE(ads->IsInitialized());
    std::string loadAnswer;
    // Initialisation has just failed, so the load is answered with that as its reason instead of
    // being left without an answer.
    ads->Load("X", {nullptr,
                    [&](const std::string&, EngineAdsLoadError e, const std::string&) { loadAnswer = ToString(e); }});
    Frames(1);
    EXPECT_EQ(loadAnswer, "INITIALIZE_FAILED");

    Sdk::EngineAds().SetMetaData({"gdpr", {{"consent", "false"}}});
    // The second call replaces the value under the same category and key. The text "false" gives
    // way to a real boolean, and the check against json(true) shows the type is kept too.
    Sdk::EngineAds().SetMetaData({"gdpr", {{"consent", true}}});
    EXPECT_EQ(ads->MetaData("gdpr", "consent"), nlohmann::json(true));
    EXPECT_FALSE(ads->MetaData("gdpr", "other").has_value());
    const auto lines = Lines("ads_engine.jsonl");
    EXPECT_EQ(lines.back()["fields"]["entries"]["consent"], true);
}

}  // namespace

// The window's close button: a tap on it ends the show early (a rewarded video closed
// early is not watched); a tap anywhere else leaves the ad on screen.
TEST_F(EngineAdsTest, ATapOnThePlaceholdersCloseButtonEndsTheShowEarly) {
    // This test drives AdScreen directly, with no load or show through the ads object, so its own
    // callback records how the placeholder ended.
    std::vector<bool> closes;
    AdPlaceholder placeholder;
    placeholder.format = engine::sdk::AdFormat::Rewarded;
    placeholder.duration = 5.f;
    ASSERT_TRUE(AdScreen::Begin(placeholder, [&](bool watched) { closes.push_back(watched); }));
    // The button's place depends on the window size, so the same 1280 by 720 has to be given to
    // TapAt. It must lie in the right half with y in the lower half of the range.
    const auto close = AdScreen::CloseButton(1280, 720);
    EXPECT_GT(close.x, 640.f);
    EXPECT_LT(close.y, 360.f);
    EXPECT_FALSE(AdScreen::TapAt(640.f, 360.f, 1280, 720));
    EXPECT_TRUE(AdScreen::IsShowing());
    // x and y are a corner of the square button, so adding half a side to both hits its middle.
    EXPECT_TRUE(AdScreen::TapAt(close.x + 0.5f * close.side, close.y + 0.5f * close.side, 1280, 720));
    EXPECT_FALSE(AdScreen::IsShowing());
    EXPECT_EQ(closes, std::vector<bool>{false});
    // 6 s goes past the 5 s duration, so a countdown that was still running would have added a
    // second entry.
    RunFor(6.f);
    EXPECT_EQ(closes, std::vector<bool>{false});  // the countdown of the closed show says nothing more
    // With no ad showing, even a tap inside the button's old area is not taken, and is left for
    // whatever is on screen.
    EXPECT_FALSE(AdScreen::TapAt(close.x + 1.f, close.y + 1.f, 1280, 720));
}
