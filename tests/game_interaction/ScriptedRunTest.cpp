#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

// The runner plays a recorded script in the test room: walk up, tap the box, throw it.
TEST(ScriptedRun, TheHeadlessRunnerWalksUpPicksUpAndThrowsABox) {
    testing_support::TempFolder folder;
    const auto script = folder.path() / "walk_pick_throw.jsonl";
    std::ofstream(script) << "{\"frame\": 5, \"event\": \"key\", \"key\": \"w\", \"down\": true}\n"
                             "{\"frame\": 65, \"event\": \"key\", \"key\": \"w\", \"down\": false}\n"
                             "{\"frame\": 80, \"event\": \"down\", \"finger\": 0, \"x\": 640, \"y\": 360}\n"
                             "{\"frame\": 82, \"event\": \"up\", \"finger\": 0, \"x\": 640, \"y\": 360}\n"
                             "{\"frame\": 120, \"event\": \"down\", \"finger\": 0, \"x\": 1153, \"y\": 59}\n"
                             "{\"frame\": 122, \"event\": \"up\", \"finger\": 0, \"x\": 1153, \"y\": 59}\n";
    const std::string command = std::string(STOREGAME_BINARY) + " --headless --scene Scenes/TestRoom --frames 200" +
                                " --script " + script.string() + " --data-dir " + folder.path().string() +
                                " > " + (folder.path() / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::stringstream log;
    log << std::ifstream(folder.path() / "storegame.log").rdbuf();
    const std::string text = log.str();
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
