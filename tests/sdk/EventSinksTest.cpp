/*
 * Drives the local analytics, attribution, social and review services through the Sdk accessors
 * and compares what they append to their JSON-lines files with the expected events, in order. Work
 * that ends later, such as social Init and the review operations, completes only when a test runs
 * frames through the fixture. The last test writes far past a small size limit and checks the
 * number and total size of the files left by the event log and the game log. Settings shared by
 * the whole process, such as EventLog::MaxBytes and the console switch, are put back after use.
 */
#include <filesystem>
#include <memory>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalReviewService.h"
#include "engine/sdk/LocalSocial.h"

using namespace engine;
using namespace engine::sdk;

namespace {

using EventSinksTest = SdkFixture;

// Nine calls are made and seven lines are expected: the design events sent before Initialize and
// while submission is off are counted as dropped instead of written.
TEST_F(EventSinksTest, AnalyticsWritesOneLinePerSubmittedEvent) {
    IAnalytics& analytics = Sdk::Analytics();
    analytics.NewDesignEvent("BEFORE_INIT");  // an SDK that is not started submits nothing
    analytics.Initialize();
    analytics.NewDesignEvent("DAY_30");
    analytics.NewDesignEvent("DAY_");
    analytics.NewProgressionEvent(ProgressionStatus::Start, "CHECKOUT_1");
    // The switch itself is logged in both directions, so the file shows where a gap in the events
    // begins and ends.
    analytics.SetEnabledEventSubmission(false);
    analytics.NewDesignEvent("WHILE_OFF");
    analytics.SetEnabledEventSubmission(true);
    analytics.NewDesignEvent("TUTORIAL_0");

    const auto lines = Lines("analytics.jsonl");
    // The size is asserted before the loop because the loop indexes lines by the positions of
    // expected.
    ASSERT_EQ(lines.size(), 7u);
    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"Initialize", nlohmann::json::object()},
        {"DesignEvent", {{"eventId", "DAY_30"}}},
        {"DesignEvent", {{"eventId", "DAY_"}}},
        {"ProgressionEvent", {{"status", "Start"}, {"progression", "CHECKOUT_1"}}},
        {"SetEnabledEventSubmission", {{"enabled", false}}},
        {"SetEnabledEventSubmission", {{"enabled", true}}},
        {"DesignEvent", {{"eventId", "TUTORIAL_0"}}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["event"], expected[i].first);
        EXPECT_EQ(lines[i]["fields"], expected[i].second);
        // The time differs on each run, so only its type is checked.
        EXPECT_TRUE(lines[i]["time"].is_number_integer());
    }
    // DroppedEvents is read from the concrete class. The cast to a reference throws if another
    // analytics service is installed.
    EXPECT_EQ(dynamic_cast<LocalAnalytics&>(analytics).DroppedEvents(), 2);
}

TEST_F(EventSinksTest, AttributionNamesItsInstanceByAMaskedKey) {
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    IAttribution& tenjin = Sdk::Attribution().GetInstance(key);
    // Asking twice with one key must give the same object, so the addresses are compared.
    EXPECT_EQ(&tenjin, &Sdk::Attribution().GetInstance(key));
    // The opt-out and its parameters are set before Connect because the Connect line reports the
    // state gathered so far, in optedIn and optOutParams.
    tenjin.OptOut();
    tenjin.SetAppStoreType(AppStoreType::GooglePlay);
    tenjin.OptOutParams({"imei"});
    tenjin.Connect();
    tenjin.UpdatePostbackConversionValue(16, "medium");

    const std::vector<std::string> expected{"OptOut", "SetAppStoreType", "OptOutParams", "Connect",
                                            "UpdatePostbackConversionValue"};
    EXPECT_EQ(EventNames("attribution.jsonl"), expected);
    const auto lines = Lines("attribution.jsonl");
    // The store type goes into the file as a number, and GooglePlay comes out as 1.
    EXPECT_EQ(lines[1]["fields"]["value"], 1);
    EXPECT_EQ(lines[3]["fields"]["optedIn"], false);
    EXPECT_EQ(lines[3]["fields"]["optOutParams"], nlohmann::json::array({"imei"}));
    EXPECT_EQ(lines[4]["fields"]["conversionValue"], 16);
    EXPECT_EQ(lines[4]["fields"]["coarseValue"], "medium");
    // The mask is four asterisks and the last four characters, so a key ending in 012345 becomes
    // ****2345.
    EXPECT_EQ(lines[4]["fields"]["instance"], "****2345");
    // The raw text is searched instead of parsed fields, so the full key is noticed in whatever
    // event or field it turns up.
    std::ifstream in(folder.path() / "data" / "attribution.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(key), std::string::npos);
}

TEST_F(EventSinksTest, SocialInitialisesInALaterFrameAndLogsAppEvents) {
    ISocial& social = Sdk::Social();
    bool completed = false;
    social.SetLimitEventUsage(true);
    // The callback holds references to completed and social. It runs during Frames(1) below, while
    // both are still in scope.
    social.Init([&] {
        completed = true;
        social.SetAutoLogAppEventsEnabled(false);
        social.ActivateApp();
    });
    // Init must return before it completes. Code that calls it can therefore finish its own setup
    // before the callback runs.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(social.IsInitialized());
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(social.IsInitialized());
    social.LogAppEvent("fb_mobile_level_achieved", {{"level", 3}});
    // InitComplete stands before the two events logged inside the callback, so that line has to be
    // written before the callback is called.
    const std::vector<std::string> expected{"SetLimitEventUsage",         "Init",        "InitComplete",
                                            "SetAutoLogAppEventsEnabled", "ActivateApp", "AppEvent"};
    EXPECT_EQ(EventNames("social.jsonl"), expected);
    EXPECT_EQ(Lines("social.jsonl").back()["fields"]["parameters"]["level"], 3);
}

TEST_F(EventSinksTest, ReviewOperationsFinishLaterWithTheChosenError) {
    auto local = std::make_unique<LocalReviewService>();
    // The raw pointer is taken before the move because Sdk owns the service afterwards. It gives
    // access to SetRequestError and Launches on the concrete class.
    LocalReviewService* review = local.get();
    Sdk::SetReview(std::move(local));

    auto request = Sdk::Review().RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    // The result of a request is what a launch needs, so the two operations have to run one after
    // the other with a frame between them.
    auto launch = Sdk::Review().LaunchReviewFlow(request->GetResult());
    Frames(1);
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(review->Launches(), 1);

    // The chosen error applies to requests made from here on; the first request has already
    // finished with NoError.
    review->SetRequestError(ReviewErrorCode::PlayStoreNotFound);
    auto failed = Sdk::Review().RequestReviewFlow();
    Frames(1);
    EXPECT_EQ(failed->Error(), ReviewErrorCode::PlayStoreNotFound);
    EXPECT_STREQ(ToString(failed->Error()), "PlayStoreNotFound");
    // Launching with the info of a failed request cannot work.
    auto launchFailed = Sdk::Review().LaunchReviewFlow(failed->GetResult());
    Frames(1);
    EXPECT_EQ(launchFailed->Error(), ReviewErrorCode::ErrorLaunchingFlow);
    // A launch that fails is not counted, so the number stays at 1 from the first launch.
    EXPECT_EQ(review->Launches(), 1);
    // Four operations were started, two requests and two launches, and together they leave eight
    // lines.
    EXPECT_EQ(Lines("review.jsonl").size(), 8u);
}

TEST_F(EventSinksTest, WithoutADataFolderNothingIsWrittenAndOneWarningSaid) {
    // Replaces the folder that SetUp chose. Two events follow, but the warning must come once, not
    // once per event.
    SdkEnvironment::SetDataFolder({});
    LogCapture log;
    Sdk::Analytics().Initialize();
    Sdk::Analytics().NewDesignEvent("DAY_1");
    EXPECT_EQ(log.Count("not written"), 1);
    // SetUp names this folder without creating it, so its absence shows that no sink made it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

}  // namespace

// Months of play append to the logs on every launch; together they stay within their bound.
TEST_F(EventSinksTest, EventLogAndGameLogStayWithinTheirBoundOverALongRun) {
    namespace fs = std::filesystem;
    // Returns the summed size and the number of files whose names start with the prefix. rfind
    // with position 0 can match only at the start, which makes it a prefix test.
    const auto total = [](const fs::path& folder, const std::string& prefix) {
        uintmax_t bytes = 0;
        int files = 0;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind(prefix, 0) == 0) {
                bytes += e.file_size();
                ++files;
            }
        return std::pair{bytes, files};
    };
    // MaxBytes is shared by every EventLog, so the old value is kept and put back once the writes
    // are done.
    const size_t savedMax = engine::sdk::EventLog::MaxBytes;
    engine::sdk::EventLog::MaxBytes = 4096;
    engine::sdk::EventLog log("events.jsonl");
    // The name field alone takes 19 bytes a line, which makes 38000 bytes over 2000 lines, so the
    // 4096-byte limit is passed many times.
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(log.Write("design", {{"n", i}, {"name", "TUTORIAL_3"}}));
    engine::sdk::EventLog::MaxBytes = savedMax;
    const auto [eventBytes, eventFiles] = total(folder.path() / "data", "events.jsonl");
    EXPECT_EQ(eventFiles, 1 + engine::sdk::EventLog::KeptOldFiles);
    // The bound is 4096 bytes for each file, the current one and the old ones, with 200 bytes of
    // slack for the whole set.
    EXPECT_LE(eventBytes, 4096u * (1 + engine::sdk::EventLog::KeptOldFiles) + 200);
    // The newest lines are the ones kept.
    EXPECT_NE(Lines("events.jsonl").back().dump().find("1999"), std::string::npos);

    const fs::path gameLog = folder.path() / "storegame.log";
    // The logger is shared by the whole process, so the console is silenced only while the 3000
    // lines are written.
    engine::Log::SetConsole(false);
    engine::Log::SetLogFile(gameLog.string(), 8192, 2);
    // Each message has at least 30 characters, so the run produces over 90000 bytes against a
    // bound of 3 * 8192 = 24576.
    for (int i = 0; i < 3000; ++i) engine::Log::Info("a line of a long day of play {}", i);
    engine::Log::SetLogFile("");
    engine::Log::SetConsole(true);
    // "storegame.log", then "storegame.1.log" and "storegame.2.log".
    const auto [logBytes, logFiles] = total(folder.path(), "storegame.");
    EXPECT_EQ(logFiles, 3);
    EXPECT_LE(logBytes, 8192u * 3);
}
