// What the runner takes on its command line: numbers that read and are in range, a scene
// that is there, a script that is a file, and a help that explains every option.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

TEST(CommandLine, ANumberThatDoesNotReadOrIsOutOfRangeIsRefusedBeforeAnythingRuns) {
    const struct {
        const char* args;
        const char* why;
    } cases[] = {
        {"--seed abc", "--seed wants a whole number from 0 to 4294967295"},
        {"--seed -5", "--seed wants a whole number"},
        {"--seed 4294967296", "--seed wants a whole number"},
        {"--frames abc", "--frames wants a whole number from 0 to 10000000"},
        {"--frames 12x", "--frames wants a whole number"},
        {"--frames 99999999999999999999", "--frames wants a whole number"},
        {"--seconds abc", "--seconds wants a number of seconds from 0 to 166666"},
        {"--seconds -1", "--seconds wants a number of seconds"},
        {"--seconds inf", "--seconds wants a number of seconds"},
        {"--time-multiplier 30s", "--time-multiplier wants a number above 0"},
        {"--time-multiplier 0", "--time-multiplier wants a number above 0"},
        {"--screenshot-every 0 /tmp", "--screenshot-every wants a whole number from 1"},
    };
    testing_support::TempFolder folder;
    for (const auto& c : cases) {
        const auto [status, out] =
            testing_support::RunGame("--headless --consent --data-dir '" + folder.path().string() + "' " + c.args);
        EXPECT_EQ(status, 2) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.why), std::string::npos) << c.args << "\n" << out;
        EXPECT_EQ(out.find(" objects "), std::string::npos) << "nothing ran: " << c.args;
    }
    // In range, they are taken.
    const auto [status, out] = testing_support::RunGame(
        "--headless --consent --seed 4294967295 --frames 3 --data-dir '" + folder.path().string() + "'");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("frames 3 objects"), std::string::npos) << out;
}

TEST(CommandLine, ASceneThatIsNotThereEndsTheRunWithItsErrorHeadlessInAWindowAndForAPicture) {
    testing_support::TempFolder folder;
    const std::string data = " --data-dir '" + folder.path().string() + "'";
    const auto [status, out] = testing_support::RunGame("--headless --scene Scenes/NoSuchScene --frames 5" + data);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("scene Scenes/NoSuchScene not found"), std::string::npos) << out;
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const auto picture = folder / "shot.png";
    // The window would otherwise stay open over nothing: the time limit ends the test then.
    for (const std::string& mode : {std::string(" --screenshot '") + picture.string() + "'", std::string()}) {
        const std::string command = "timeout 60 xvfb-run -a -s '-screen 0 1280x720x24' '" +
                                    std::string(STOREGAME_BINARY) + "' --scene Scenes/NoSuchScene" + data + mode +
                                    " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string printed;
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) printed.append(buf, n);
        const int code = WEXITSTATUS(::pclose(pipe));
        EXPECT_EQ(code, 1) << mode << "\n" << printed;
        EXPECT_NE(printed.find("scene Scenes/NoSuchScene not found"), std::string::npos) << mode << "\n" << printed;
    }
    EXPECT_FALSE(std::filesystem::exists(picture)) << "no blank picture";
}

TEST(CommandLine, AScriptThatIsAFolderIsRefused) {
    testing_support::TempFolder folder;
    const auto [status, out] =
        testing_support::RunGame("--headless --consent --frames 5 --data-dir '" + (folder / "data").string() +
                                 "' --script '" + folder.path().string() + "'");
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("is a folder, not a file"), std::string::npos) << out;
    EXPECT_EQ(out.find(" objects "), std::string::npos) << "nothing ran: " << out;
}

TEST(CommandLine, TheHelpExplainsEveryOptionAndAStageNotKnownIsAnsweredWithEveryStage) {
    const auto [status, help] = testing_support::RunGame("--help");
    EXPECT_EQ(status, 0);
    for (const char* option : {"--headless", "--frames", "--seconds", "--scene", "--data-dir", "--screenshot",
                               "--screenshot-every", "--size", "--consent", "--count-writes", "--seed", "--script",
                               "--time-multiplier", "--stage", "--migrate-rtl", "--help"})
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option << " is not explained";
    EXPECT_NE(help.find("W A S D"), std::string::npos) << "how to play in the window";
    const auto [refused, out] = testing_support::RunGame("--headless --stage nope");
    EXPECT_EQ(refused, 2);
    for (const char* stage :
         {"shelves", "cash", "card", "customers", "services", "placing", "placing-blocked", "vehicles", "cooking"})
        EXPECT_NE(out.find(stage), std::string::npos) << stage << "\n" << out;
}
