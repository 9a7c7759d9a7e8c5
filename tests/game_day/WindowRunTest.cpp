// A script plays the same in the window as headless: with one seed the two runs print
// the same report, and the window leaves its pictures numbered by frame.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Standard output only: the engine's log goes to the standard error.
std::pair<int, std::string> Shell(const std::string& command) {
    // The redirection is added at the end of the text, so it applies to the last command in it;
    // callers pass a single command.
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // pclose waits for the command to end and returns a wait status, from which WEXITSTATUS takes
    // the exit code.
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), out};
}

// The shell's own "command -v" exits with 0 only when it finds the name, and its output is thrown
// away.
bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The report without the window's own line about its frame times.
std::string Report(const std::string& out) {
    std::istringstream in(out);
    std::string line, kept;
    // Searching backwards from position 0 can match only at the start of the line, so a line that
    // merely mentions a frame time is kept.
    while (std::getline(in, line))
        if (line.rfind("frame time ", 0) != 0) kept += line + "\n";
    return kept;
}

TEST(WindowRun, TheScriptPlaysTheSameInTheWindowAsHeadlessAndLeavesNumberedPictures) {
    // The window needs a display, which xvfb-run supplies; a machine without it skips the test
    // instead of failing it.
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempFolder folder;
    const fs::path script = folder / "walk.jsonl";
    std::ofstream(script) << R"({"frame": 0, "event": "wait", "screen": "GDPRUI"})"
                             "\n"
                          << R"({"frame": 5, "event": "press", "path": "/GDPR/Canvas/Gdpr1Panel/AcceptButton"})"
                             "\n"
                          << R"({"frame": 0, "event": "wait", "screen": "WelcomeScreen"})"
                             "\n"
                          << R"({"frame": 3, "event": "press", "path": "/UI/Canvas/WelcomeScreen/ConfirmButton"})"
                             "\n"
                          << R"({"frame": 0, "event": "wait", "screen": "ActionsScreen"})"
                             "\n"
                          << R"({"frame": 0, "event": "key", "key": "w", "down": true})"
                             "\n"
                          << R"({"frame": 40, "event": "key", "key": "w", "down": false})"
                             "\n"
                          << R"({"frame": 42, "event": "key", "key": "a", "down": true})"
                             "\n"
                          << R"({"frame": 60, "event": "key", "key": "a", "down": false})"
                             "\n"
                          << R"({"frame": 70, "event": "quit"})"
                             "\n";
    // Both runs share the seed and the script but get separate data folders, so the second does
    // not start from what the first one saved.
    const std::string common = "--seed 9 --script '" + script.string() + "' ";
    const auto [headless, headlessOut] =
        Shell("'" STOREGAME_BINARY "' --headless " + common + "--data-dir '" + (folder / "headless").string() + "'");
    ASSERT_EQ(headless, 0) << headlessOut;
    const fs::path shots = folder / "shots";
    const auto [window, windowOut] =
        Shell("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' '" STOREGAME_BINARY "' " + common +
              "--data-dir '" + (folder / "window").string() + "' --screenshot-every 30 '" + shots.string() + "'");
    ASSERT_EQ(window, 0) << windowOut;
    // Makes sure the report holds a finished run before the two are compared, since two empty
    // reports would also be equal.
    EXPECT_NE(Report(headlessOut).find("quit at frame"), std::string::npos) << headlessOut;
    EXPECT_EQ(Report(windowOut), Report(headlessOut));
    // A missing picture counts as 0 bytes, so it fails under its own name instead of making
    // file_size throw.
    for (const char* name : {"000000.png", "000030.png", "000060.png"})
        EXPECT_GT(fs::exists(shots / name) ? fs::file_size(shots / name) : 0, 1000u) << name;
    // The delays in the script add up to 5 + 3 + 70 = 78 frames, so the run passes frame 60, and
    // the three waits together are short enough that it ends before frame 90.
    EXPECT_FALSE(fs::exists(shots / "000090.png")) << "the run quit before";
}

}  // namespace
