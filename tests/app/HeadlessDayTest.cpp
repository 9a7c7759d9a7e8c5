// The runner plays a whole game day through the interface: the welcome panel is
// confirmed, the day runs to Night, the end-of-day button is pressed by its path and the
// next day begins.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include <unistd.h>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

struct RunResult {
    std::string out;
    int status = -1;
};

RunResult RunStoregame(const std::string& args) {
    RunResult run;
    const std::string command = std::string("'") + STOREGAME_BINARY + "' " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    run.status = ::pclose(pipe);
    return run;
}

int Match(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stoi(m[1].str());
}

}  // namespace

TEST(HeadlessDay, EndOfDayButtonPressedAtNightStartsTheNextDay) {
    testing_support::TempFolder folder;
    const auto script = folder / "day.script";
    {
        std::ofstream s(script);
        s << "# the end-of-day button is asked for at once and waits until Night shows it\n"
          << R"({"frame": 5, "event": "press", "path": "/UI/Canvas/WelcomeScreen/ConfirmButton"})"
          << "\n"
          << R"({"frame": 6, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
          << "\n";
    }
    // 08:00 to 22:00 at 12000 game seconds a second: the day lasts 4.2 s of frames.
    const RunResult run = RunStoregame("--headless --consent --seconds 5 --time-multiplier 12000 --data-dir '" +
                                       (folder / "data").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    const int startDay =
        Match(run.out, R"(pressed /UI/Canvas/WelcomeScreen/ConfirmButton at frame \d+ day (\d+) state Day)");
    ASSERT_GE(startDay, 0) << run.out;
    // Pressed only once the evening came, on the same day.
    const int nightDay =
        Match(run.out, R"(pressed /UI/Canvas/ActionsScreen/EndDayButton at frame \d+ day (\d+) state Night)");
    EXPECT_EQ(nightDay, startDay) << run.out;
    EXPECT_GT(Match(run.out, R"(EndDayButton at frame (\d+))"), 200) << run.out;
    EXPECT_EQ(Match(run.out, R"(level \d+ day (\d+))"), startDay + 1) << run.out;
    EXPECT_NE(run.out.find("state Day\nscreen ActionsScreen"), std::string::npos) << run.out;
}

TEST(HeadlessDay, APressNeverPossibleFailsTheRun) {
    testing_support::TempFolder folder;
    const auto script = folder / "day.script";
    std::ofstream(script) << R"({"frame": 1, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
                          << "\n";
    const RunResult run = RunStoregame("--headless --consent --seconds 1 --data-dir '" + (folder / "data").string() +
                                       "' --script '" + script.string() + "'");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("not pressed /UI/Canvas/ActionsScreen/EndDayButton"), std::string::npos) << run.out;
}

// A game whose saves cannot be kept would be played for nothing: it does not start.
TEST(HeadlessDay, ADataFolderThatCannotBeMadeOrWrittenStopsTheStartWithAClearError) {
    testing_support::TempFolder folder;
    const std::string file = (folder.path() / "a-file").string();
    std::ofstream(file) << "not a folder";
    const std::string readOnly = (folder.path() / "read-only").string();
    std::filesystem::create_directories(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool root = ::access(readOnly.c_str(), W_OK) == 0;  // root writes anywhere
    for (const std::string& dir : {file, file + "/below", readOnly}) {
        if (dir == readOnly && root) continue;
        const auto [status, out] = testing_support::RunGame("--headless --frames 5 --consent --data-dir '" + dir + "'");
        EXPECT_EQ(status, 2) << dir << out;
        EXPECT_NE(out.find("cannot keep the game's data in"), std::string::npos) << dir << out;
        EXPECT_EQ(out.find("frames 5"), std::string::npos) << "the game must not run: " << out;
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}
