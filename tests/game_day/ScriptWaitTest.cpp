// The runner's script waits: a part of the script starts when the game shows what it
// waits for, a wait or a press that never comes fails the run early, and a script that
// cannot be read does not run at all.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

// Searches the whole text and turns the first capture group of the first match into a number. A
// pattern that matches nowhere gives -1, which no frame or day in the report can be, so a missing
// line fails the comparison it is used in. The pattern must hold one group of digits, since group
// 1 is read without a check.
long Number(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stol(m[1].str());
}

// Every script run through here passes --consent, so the scripts can start at the welcome screen
// without pressing through the consent panel. The data folder lies inside the test's own temporary
// folder, so no run sees what another one saved. The options are added unquoted at the end and may
// hold several arguments.
std::pair<int, std::string> RunScript(const testing_support::TempFolder& folder, const std::string& lines,
                                      const std::string& options = "") {
    const auto script = folder / "run.jsonl";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the game opens the file.
    std::ofstream(script) << lines;
    return testing_support::RunGame("--headless --consent --data-dir '" + (folder / "data").string() + "' --script '" +
                                    script.string() + "' " + options);
}

TEST(ScriptWait, EachPartStartsOnTheFrameItsWaitWasMet) {
    testing_support::TempFolder folder;
    const auto [status, out] =
        RunScript(folder,
                  R"({"frame": 0, "event": "wait", "screen": "WelcomeScreen"})"
                  "\n"
                  R"({"frame": 3, "event": "press", "path": "/UI/Canvas/WelcomeScreen/ConfirmButton"})"
                  "\n"
                  R"({"frame": 0, "event": "wait", "value": "state", "is": "Night"})"
                  "\n"
                  R"({"frame": 2, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
                  "\n"
                  R"({"frame": 0, "event": "wait", "value": "day", "atLeast": 2, "within": 120})"
                  "\n"
                  R"({"frame": 10, "event": "quit"})"
                  "\n",
                  "--time-multiplier 12000");
    // Stops here on a failed run, because the frame numbers below would then all be read from a
    // report that ends too early.
    ASSERT_EQ(status, 0) << out;
    const long welcome = Number(out, R"(waited for screen WelcomeScreen at frame (\d+))");
    // A missing line gives -1, and the sums below would then be made from it, so the test ends
    // here instead of comparing with -1 + 3 = 2.
    ASSERT_GE(welcome, 0) << out;
    // The script says frame 3, but the press is expected at 3 frames after the wait was met: frame
    // numbers count from the start of their part, not from the start of the run.
    EXPECT_EQ(Number(out, R"(WelcomeScreen/ConfirmButton at frame (\d+))"), welcome + 3) << out;
    const long night = Number(out, R"(waited for state Night at frame (\d+))");
    // Fourteen game hours are 50400 s, and 50400 / 12000 = 4.2 s, about 252 frames at 60 a second.
    // The bound of 200 leaves room for rounding and still catches a wait that is met before the
    // evening.
    EXPECT_GT(night, 200) << "08:00 to 22:00 takes 4.2 s at this clock\n" << out;
    EXPECT_EQ(Number(out, R"(EndDayButton at frame (\d+))"), night + 2) << out;
    const long nextDay = Number(out, R"(waited for day at least 2 at frame (\d+))");
    EXPECT_EQ(Number(out, R"(quit at frame (\d+))"), nextDay + 10) << out;
    // The run's total equals the frame of the quit, so no frame was played after it.
    EXPECT_EQ(Number(out, R"(frames (\d+) objects)"), nextDay + 10) << "the quit ended the run\n" << out;
    EXPECT_EQ(Number(out, R"(checkouts \d+ level \d+ day (\d+))"), 2) << out;
}

TEST(ScriptWait, AMetWaitDropsWhatItsPartHadNotPlayedYet) {
    testing_support::TempFolder folder;
    // The walk would last 400 frames; the wait ends it after 60, at 3 m a second.
    const auto [status, out] =
        RunScript(folder, R"({"frame": 0, "event": "wait", "screen": "WelcomeScreen"})"
                          "\n"
                          R"({"frame": 3, "event": "press", "path": "/UI/Canvas/WelcomeScreen/ConfirmButton"})"
                          "\n"
                          R"({"frame": 0, "event": "wait", "screen": "ActionsScreen"})"
                          "\n"
                          R"({"frame": 0, "event": "key", "key": "w", "down": true})"
                          "\n"
                          R"({"frame": 400, "event": "key", "key": "w", "down": false})"
                          "\n"
                          R"({"frame": 60, "event": "wait", "value": "day", "atLeast": 1})"
                          "\n"
                          R"({"frame": 0, "event": "key", "key": "w", "down": false})"
                          "\n"
                          R"({"frame": 100, "event": "quit"})"
                          "\n");
    // The second part presses W and would release it only at its frame 400. The day is already 1,
    // so the wait at frame 60 is met as soon as it is reached and that release is dropped. The
    // third part therefore releases W itself; without that line the key would stay down until the
    // quit.
    ASSERT_EQ(status, 0) << out;
    // 60 frames are one second, so the player covers 3 m and goes from z -5.40 to -2.40. Any
    // further step, from a late release or a key still held, would change the printed position.
    EXPECT_NE(out.find("player at 0.00 -2.40 "), std::string::npos) << "started at z -5.40\n" << out;
}

TEST(ScriptWait, AWaitNeverMetFailsTheRunOnceItsFramesAreUp) {
    testing_support::TempFolder folder;
    // The limit of 6000 frames is far above the 30 the wait allows, so a run that stops at 30 can
    // only have been stopped by the wait.
    const auto [status, out] =
        RunScript(folder,
                  R"({"frame": 0, "event": "wait", "value": "checkouts", "atLeast": 1, "within": 30})"
                  "\n"
                  R"({"frame": 0, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
                  "\n",
                  "--frames 6000");
    EXPECT_EQ(status, 1) << out;
    // The message has to give the script line, the frames allowed, the frame the count began at
    // and the value last seen, which is enough to find the cause without running the script again.
    EXPECT_NE(out.find("not met: wait for checkouts at least 1 (line 1, 30 frames from frame 0; it was 0)"),
              std::string::npos)
        << out;
    EXPECT_EQ(Number(out, R"(frames (\d+) objects)"), 30) << "the run stopped when the wait ran out\n" << out;
}

// A press waits for its button as a wait waits for its value: one that never comes (no
// such object, or the welcome screen's button behind the consent panel, where no finger
// reaches it) fails the run when its frames are up, naming the press, not an hour later.
TEST(ScriptWait, APressWhoseButtonNeverComesFailsTheRunOnceItsFramesAreUp) {
    // The options differ because they make the second case: without --consent the panel stays up
    // and covers a button that does exist. The first case passes --consent, so only the unknown
    // path can hold the press back.
    const struct {
        const char* path;
        const char* options;
    } cases[] = {
        {"/UI/Canvas/NoSuchButton", "--consent"},
        {"/UI/Canvas/WelcomeScreen/ConfirmButton", ""},
    };
    for (const auto& c : cases) {
        testing_support::TempFolder folder;
        // RunScript is not used here because it always passes --consent, which would take away the
        // panel the second case needs.
        const auto script = folder / "run.jsonl";
        std::ofstream(script) << R"({"frame": 10, "event": "press", "path": ")" << c.path
                              << R"(", "within": 60})"
                                 "\n"
                                 R"({"frame": 0, "event": "quit"})"
                                 "\n";
        const auto [status, out] =
            testing_support::RunGame("--headless " + std::string(c.options) + " --data-dir '" +
                                     (folder / "data").string() + "' --script '" + script.string() + "'");
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(std::string("not pressed ") + c.path +
                           " (line 1): not shown, usable and uncovered within 60 frames from frame 10"),
                  std::string::npos)
            << out;
        // The count starts at the frame the press was due, not at the start of the run: 10 + 60 =
        // 70.
        EXPECT_EQ(Number(out, R"(frames (\d+) objects)"), 70) << "the run stopped when the press ran out\n" << out;
    }
}

// A loop plays its lines again while its condition holds; a press or wait with a "when"
// that does not hold is left out, and a press with a "while" that never holds presses nothing.
TEST(ScriptWait, ALoopRunsWhileItsConditionHoldsAndConditionalPressesAreLeftOut) {
    testing_support::TempFolder folder;
    const auto [status, out] = RunScript(
        folder,
        R"({"frame": 0, "event": "wait", "screen": "WelcomeScreen"})"
        "\n"
        R"({"frame": 3, "event": "press", "path": "/UI/Canvas/WelcomeScreen/ConfirmButton"})"
        "\n"
        R"({"frame": 0, "event": "loop", "while": {"value": "state", "is": "Day"}})"
        "\n"
        R"({"frame": 0, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton", "when": {"value": "state", "is": "Night"}})"
        "\n"
        R"({"frame": 0, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton", "while": {"value": "day", "atLeast": 5}})"
        "\n"
        R"({"frame": 30, "event": "wait", "value": "day", "atLeast": 1})"
        "\n"
        R"({"frame": 0, "event": "wait", "value": "day", "atLeast": 9, "within": 1, "when": {"value": "day", "atLeast": 5}})"
        "\n"
        R"({"frame": 0, "event": "end"})"
        "\n"
        R"({"frame": 0, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
        "\n"
        R"({"frame": 0, "event": "wait", "value": "day", "atLeast": 2, "within": 120})"
        "\n"
        R"({"frame": 1, "event": "quit"})"
        "\n",
        "--time-multiplier 12000");
    // This also covers the wait for day 9 inside the loop. It allows a single frame and day 9 is
    // far off, so if its "when" were ignored the run would fail with status 1.
    ASSERT_EQ(status, 0) << out;
    size_t rounds = 0;
    // Counts the rounds by the line the runner prints for each of them; the search goes on one
    // character after the last hit, so none is counted twice.
    for (size_t at = out.find("looping while state Day"); at != std::string::npos;
         at = out.find("looping while state Day", at + 1))
        ++rounds;
    // 08:00 to 22:00 in about 252 frames, 30 frames a round.
    EXPECT_GE(rounds, 7u) << out;
    // 252 / 30 is 8.4 rounds, and the two bounds leave some room on either side.
    EXPECT_LE(rounds, 10u) << out;
    EXPECT_NE(out.find("loop done: state Day"), std::string::npos) << out;
    EXPECT_NE(out.find("left out: wait for day at least 9"), std::string::npos) << out;
    const auto done = out.find("loop done");
    // The first press in the whole output must also be the first one after the loop ended. A press
    // made inside the loop would be found earlier by the left search and make the two positions
    // differ.
    EXPECT_EQ(out.find("pressed /UI/Canvas/ActionsScreen/EndDayButton"),
              out.find("pressed /UI/Canvas/ActionsScreen/EndDayButton", done))
        << "pressed only after the loop\n"
        << out;
    EXPECT_EQ(Number(out, R"(checkouts \d+ level \d+ day (\d+))"), 2) << out;
}

// Each case pairs one bad line with a piece of the reason the runner has to print, so a script
// refused for some other reason fails the test too.
TEST(ScriptWait, AScriptThatCannotBeReadDoesNotRun) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {R"({"frame": 0, "event": "wait", "value": "weather", "is": "rain"})", "the report knows"},
        {R"({"frame": 0, "event": "wait", "value": "money"})", "\"is\", \"atLeast\" or \"atMost\""},
        {R"({"frame": 0, "event": "wait", "screen": "ShopScreen", "within": 0})", "above 0"},
        {R"({"event": "quit"})", "frame >= 0"},
        {R"({"frame": 1, "event": "press", "path": "UI/Canvas"})", "path from the root"},
        {R"({"frame": 1, "event": "jump"})", "cannot be read"},
        {R"({"frame": 0, "event": "loop", "while": {"value": "day", "atMost": 1}})", "a loop without its end"},
        {R"({"frame": 0, "event": "end"})", "an end without its loop"},
        {R"({"frame": 0, "event": "loop"})", "a loop needs a \"while\""},
        {R"({"frame": 0, "event": "type", "value": "bill"})", "a type needs \"keys\""},
        {R"({"frame": 0, "event": "press", "path": "/UI", "while": {"value": "change"}})",
         "\"is\", \"atLeast\" or \"atMost\""},
        {R"({"frame": 0, "event": "press", "path": "/UI", "within": 0})", "a press's \"within\""},
    };
    for (const auto& c : cases) {
        testing_support::TempFolder folder;
        // A good line comes first, so the refusal must come from the second line, and the first
        // must not have been played by then.
        const auto [status, out] =
            RunScript(folder, std::string("{\"frame\": 0, \"event\": \"key\", \"key\": \"w\"}\n") + c.line + "\n");
        // Status 2 means the script was refused, while a wait or press that ran out of frames ends
        // with 1.
        EXPECT_EQ(status, 2) << c.line << "\n" << out;
        EXPECT_NE(out.find(c.why), std::string::npos) << c.line << "\n" << out;
        // The closing report has a line of the form "frames N objects"; without it the game did
        // not get as far as a run.
        EXPECT_EQ(out.find(" objects "), std::string::npos) << "nothing ran: " << c.line;
    }
}

}  // namespace
