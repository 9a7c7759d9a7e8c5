#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {
// Walk up to the stand with the keys, then, as on a touch screen (fingers counted from 1),
// tap the box with one finger while a second one comes down on the move stick and moves
// there, and throw the box with the bar's first button.
std::string TouchScript() {
    return "{\"frame\": 5, \"event\": \"key\", \"key\": \"w\", \"down\": true}\n"
           "{\"frame\": 65, \"event\": \"key\", \"key\": \"w\", \"down\": false}\n"
           "{\"frame\": 80, \"event\": \"down\", \"finger\": 1, \"x\": 640, \"y\": 360}\n"
           "{\"frame\": 80, \"event\": \"down\", \"finger\": 2, \"x\": 200, \"y\": 150}\n"
           "{\"frame\": 81, \"event\": \"move\", \"finger\": 2, \"x\": 200, \"y\": 152}\n"
           "{\"frame\": 82, \"event\": \"up\", \"finger\": 1, \"x\": 640, \"y\": 360}\n"
           "{\"frame\": 84, \"event\": \"up\", \"finger\": 2, \"x\": 200, \"y\": 152}\n"
           "{\"frame\": 120, \"event\": \"down\", \"finger\": 1, \"x\": 1160, \"y\": 162}\n"
           "{\"frame\": 122, \"event\": \"up\", \"finger\": 1, \"x\": 1160, \"y\": 162}\n";
}

std::string RunScript(const std::string& launcher, const std::string& mode) {
    testing_support::TempFolder folder;
    const auto script = folder.path() / "walk_pick_throw.jsonl";
    std::ofstream(script) << TouchScript();
    const std::string command = launcher + std::string(STOREGAME_BINARY) + " " + mode +
                                " --scene Scenes/TestRoom --frames 140 --script " + script.string() + " --data-dir " +
                                folder.path().string() + " > " + (folder.path() / "out.txt").string() + " 2>&1";
    if (std::system(command.c_str()) != 0) return "the run failed";
    std::stringstream log;
    log << std::ifstream(folder.path() / "storegame.log").rdbuf();
    return log.str();
}

bool OnPath(const char* tool) { return std::system((std::string("command -v ") + tool + " > /dev/null").c_str()) == 0; }
}  // namespace

TEST(ScriptedRun, ATouchFingerPicksUpAndThrowsABoxHeadless) {
    const std::string text = RunScript("", "--headless");
    EXPECT_NE(text.find("grab object GrabbedObject"), std::string::npos) << text;
    EXPECT_NE(text.find("PRessed action THROW"), std::string::npos) << text;
}

// The window takes the same injected fingers (Xvfb has no touch device of its own).
TEST(ScriptedRun, ATouchFingerPicksUpAndThrowsABoxInAWindow) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string text =
        RunScript("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' ", "--size 1280x720");
    EXPECT_NE(text.find("grab object GrabbedObject"), std::string::npos) << text;
    EXPECT_NE(text.find("PRessed action THROW"), std::string::npos) << text;
}

TEST(ScriptedRun, AnUnreadableScriptStopsTheRun) {
    testing_support::TempFolder folder;
    const auto script = folder.path() / "bad.jsonl";
    std::ofstream(script) << "{\"frame\": \"soon\"}\n";
    const std::string command = std::string(STOREGAME_BINARY) + " --headless --scene Scenes/TestRoom --frames 5" +
                                " --script " + script.string() + " --data-dir " + folder.path().string() +
                                " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}
