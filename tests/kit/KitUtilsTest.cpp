// The kit's small shared pieces: logger, time, random pick, routine hosts, native
// messages, and how file paths become addresses.
#include <cstdlib>
#include <ctime>

#include "KitFixture.h"
#include "engine/random/Random.h"
#include "engine/sdk/NativeDialogAnswer.h"
#include "kit/NativeMessages/Messages.h"
#include "kit/Utils/ListExtensions.h"
#include "kit/Utils/RoutineStarter.h"
#include "kit/Utils/TimeUtils.h"
#include "kit/Utils/UrlPath.h"

using namespace pivra;
using namespace pivra::Utils;

namespace {

using KitUtils = KitFixture;

TEST_F(KitUtils, TheSwitchesSilenceKitLinesOnlyAndSecretsAreMasked) {
    Logger::Info("an info");
    Logger::Error("an error");
    EXPECT_EQ(log.Count("<color=white>pivra</color>: an info"), 1);
    EXPECT_EQ(log.Count("<color=white>pivra</color>: an error"), 1);

    Pivra::SetEnableInfoLogs(false);
    Pivra::SetEnableErrorLogs(false);
    // Empties the capture, so the counts below cover only what is logged with the switches off.
    log.Clear();
    Logger::Info("hidden");
    Logger::Error("hidden");
    Pivra::ShowGdprWindow();  // its line goes to the engine log directly
    EXPECT_EQ(log.Count("hidden"), 0);
    EXPECT_EQ(log.Count("Native Messages not supported on this platform!"), 1);
    // Needed before the masking part, which reads its result from an info line.
    Pivra::SetEnableInfoLogs(true);
    Pivra::SetEnableErrorLogs(true);

    Logger::HideSecret(kAppKey);
    Logger::HideSecret("short");  // too short to be a key: words stay readable
    // The key stands in the line twice, once alone and once inside an address, and both must be
    // masked. Its last four characters, cdef, stay visible to tell keys apart.
    Logger::Info(std::string("key ") + kAppKey + " in https://h/" + kAppKey + "/config.json, short");
    EXPECT_EQ(log.Count(kAppKey), 0);
    EXPECT_EQ(log.Count("key ****cdef in https://h/****cdef/config.json, short"), 1);
}

TEST_F(KitUtils, NowSecondsIsUtcWhateverTheTimeZone) {
    const char* saved = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::string previous = saved ? saved : "";
    const auto at = [](const char* zone) {
        // Changes the zone for the whole process; tzset makes the C library take it up before the
        // time is read.
        setenv("TZ", zone, 1);
        tzset();
        return TimeUtils::NowSeconds();
    };
    const std::int64_t utc = at("UTC");
    const std::int64_t tokyo = at("Asia/Tokyo");
    const std::int64_t honolulu = at("Pacific/Honolulu");
    // Restored before the checks. A variable that was not set is removed again, because an empty
    // TZ is not the same as none.
    if (saved) setenv("TZ", previous.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    // The small allowance covers a second ticking over between the calls. Local time would put
    // Tokyo 32400 seconds ahead.
    EXPECT_LE(tokyo - utc, 1);
    EXPECT_LE(honolulu - utc, 2);
    EXPECT_NEAR(static_cast<double>(utc), static_cast<double>(std::time(nullptr)), 2.0);
    // A signed 32-bit count of seconds ends in January 2038. sizeof does not run the call, so this
    // is settled at compile time.
    static_assert(sizeof(TimeUtils::NowSeconds()) == 8, "past 2038");
}

TEST_F(KitUtils, RandomItemGivesTheDefaultForNothingAndDrawsFromTheSharedGenerator) {
    const std::vector<int> empty;
    EXPECT_EQ(ListExtensions::RandomItem(empty), 0);
    // The cast gives the null pointer a list type, from which the element type and its default, an
    // empty string, follow.
    EXPECT_EQ(ListExtensions::RandomItem(static_cast<const std::vector<std::string>*>(nullptr)), "");
    EXPECT_EQ(ListExtensions::RandomItem(std::vector<std::shared_ptr<int>>{}), nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ListExtensions::RandomItem(std::vector<int>{5}), 5);

    const std::vector<int> list = {0, 1, 2, 3};
    // Seeding again with the same value replays the sequence, so each pick must use exactly one
    // Range(0, 4) draw; an extra draw would shift all later ones. The items equal their indexes,
    // which lets picks and draws be compared directly.
    engine::Random::Seed(3);
    std::vector<int> picks;
    for (int i = 0; i < 200; ++i) picks.push_back(ListExtensions::RandomItem(list));
    engine::Random::Seed(3);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(picks[static_cast<size_t>(i)], engine::Random::Range(0, 4));
    // With the upper bound left out of the range, 200 draws must still reach the last item as well
    // as the first.
    for (const int v : list) EXPECT_NE(std::count(picks.begin(), picks.end(), v), 0);
}

TEST_F(KitUtils, ANativeButtonAnswerServesItsSubscribersOnce) {
    // Asking for the instance creates the receiver object that the next lines rely on.
    NativeMessages::Messages::Instance();
    ASSERT_NE(NativeMessages::Messages::Receiver(), nullptr);
    EXPECT_TRUE(NativeMessages::Messages::Receiver()->gameObject()->IsPersistent());
    std::vector<int> pressed;
    // The subscription is kept in a variable, and nothing in this test ends it by hand.
    auto noting = NativeMessages::NativeMessagesEvents::OnDialogPopUpButtonPressed.Subscribe(
        [&](int i) { pressed.push_back(i); });
    // The native side finds the receiver by the object's name.
    EXPECT_EQ(engine::sdk::NativeDialogAnswer::Send(scene, "NativeMessages", "x"), 1);
    // "x" reaches the receiver and is logged, but it is no number, so no subscriber is called and
    // the handler is still there for the next answer.
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(log.Count("BUTTON PRESSED: x"), 1);
    engine::sdk::NativeDialogAnswer::Send(scene, "NativeMessages", "1");
    engine::sdk::NativeDialogAnswer::Send(scene, "NativeMessages", "2");
    // The handler gets 1 but not the 2 that follows: a numeric answer uses up the subscription.
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(NativeMessages::NativeMessagesEvents::OnDialogPopUpButtonPressed.Count(), 1u);

    // The privacy notice: a dialog asked for, and the pressed button logged.
    Pivra::ShowGdprWindow();
    EXPECT_EQ(log.Count("Native Messages not supported on this platform!"), 1);
    // Calls the receiver directly in place of the native side. The window must be asked for first,
    // since that is what arranges for the pressed button to be logged.
    NativeMessages::Messages::Receiver()->OnDialogPopUpCallBack("1");
    EXPECT_EQ(log.Count("OnDialogButton Pressed: 1"), 1);
}

TEST_F(KitUtils, TheKitsHelperObjectsSurviveSceneLoadsAndComeBackWhenDestroyed) {
    PivraDataDownloader* downloader = Pivra::DataDownloader();
    PivraRoutineRunner* runner = Pivra::RoutineRunner();
    ASSERT_NE(downloader, nullptr);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(downloader->gameObject()->name(), "[PivraDataDownloader]");
    EXPECT_EQ(Pivra::DataDownloader(), downloader);
    // Loads an empty scene, which a helper object only outlives if it is persistent.
    scene.Load(nlohmann::json::parse(R"({"objects": []})"));
    scene.Tick(1.f / 60);
    EXPECT_EQ(Pivra::DataDownloader(), downloader);
    EXPECT_EQ(Pivra::RoutineRunner(), runner);
    // Once destroyed, the helper is made anew by the next request, so callers should ask Pivra
    // each time and not keep the pointer.
    scene.Destroy(downloader->gameObject());
    scene.Tick(1.f / 60);
    PivraDataDownloader* again = Pivra::DataDownloader();
    ASSERT_NE(again, nullptr);
    // Looks the object up by name, because comparing with the old address would prove nothing:
    // memory can be reused.
    EXPECT_EQ(scene.Find("[PivraDataDownloader]"), again->gameObject());
}

TEST_F(KitUtils, ARoutineStarterRunsAndStopsItsRoutines) {
    auto* starter = scene.CreateGameObject("starter")->AddComponent<RoutineStarter>();
    int steps = 0;
    // The counter comes in as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the lambda object instead and has to outlive the routine.
    const auto count = [](int* n) -> engine::Routine {
        for (;;) {
            ++*n;
            co_await engine::NextFrame{};
        }
    };
    starter->Run(count(&steps));
    starter->Run(count(&steps));
    // Run carries a routine up to its first co_await at once, so two starts give 2 before any
    // frame. One tick resumes both, giving 4.
    EXPECT_EQ(steps, 2);
    scene.Tick(1.f / 60);
    EXPECT_EQ(steps, 4);
    // The loops never end by themselves; StopAll is what keeps the next tick from adding to the
    // count.
    starter->StopAll();
    scene.Tick(1.f / 60);
    EXPECT_EQ(steps, 4);
}

TEST_F(KitUtils, FilePathsArePercentEncodedOutsideThePathCharacters) {
    // A percent sign stays only when two hex digits follow: %20 is kept, while %zz becomes %25zz
    // and the cut-off %2 becomes %252. Other characters are encoded per UTF-8 byte, so ü gives two
    // groups.
    const std::pair<const char*, const char*> cases[] = {
        {"img/a.png", "img/a.png"},
        {"img/a b.png", "img/a%20b.png"},
        {"a?b#c", "a%3Fb%23c"},
        {"done%20already/%zz%2", "done%20already/%25zz%252"},
        {"ünï", "%C3%BCn%C3%AF"},
        {"~user/(1)+x=y;z:@,!$&'*", "~user/(1)+x=y;z:@,!$&'*"},
        {"line\nbreak\\", "line%0Abreak%5C"},
    };
    for (const auto& [path, encoded] : cases) EXPECT_EQ(UrlPath::Encode(path), encoded) << path;
    // The length is given because a plain C string would end at the zero byte.
    EXPECT_EQ(UrlPath::Encode(std::string_view("a\0b", 3)), "a%00b");

    // One address ends in a slash and the other does not; both must give exactly one slash before
    // the path.
    PivraSettings::SetServerAddress("https://cdn.example/");
    PivraSettings::SetTestServerAddress("https://test.example");
    EXPECT_EQ(Pivra::GetUrlFromFilePath("v/a b.mp4"), "https://cdn.example/v/a%20b.mp4");
    ServeConfig("", 404);
    // Passing true switches the base to the test server. The address is checked straight after the
    // call, with no frames run, so it does not wait for a configuration.
    Pivra::Initialize("https://test.example/x/config.json", true);
    EXPECT_EQ(Pivra::GetUrlFromFilePath("v/a.mp4"), "https://test.example/v/a.mp4");
}

}  // namespace
