/*
 * Runs the whole game without a window through RunGame and judges it by its exit status, its
 * printed output and the save in a temporary folder. Two runs sharing one folder show that the
 * second goes on where the first ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

using testing_support::RunGame;

TEST(HeadlessRun, FirstRunCreatesTheSaveAndTheSecondLoadsIt) {
    testing_support::TempFolder data;
    const std::string common = "--headless --frames 600 --consent --data-dir " + data.path().string();
    const auto [status1, first] = RunGame(common);
    ASSERT_EQ(status1, 0) << first;
    EXPECT_NE(first.find("DATA SAVER CreateInitialSave"), std::string::npos);
    EXPECT_NE(first.find("frames 600"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "save"));
    // The end of the run wrote the exit save, so the next run goes on from that time of day.
    EXPECT_NE(first.find("Saving state on exit"), std::string::npos) << first;
    // Takes the last line that starts with time, since the output may hold several. The 6 skips
    // the newline and the five characters of the word and its blank; without such a line the
    // result is -1.
    const auto timeOf = [](const std::string& out) {
        const auto at = out.rfind("\ntime ");
        return at == std::string::npos ? -1.f : std::stof(out.substr(at + 6));
    };
    // A single frame, so the clock stays close to the loaded time.
    const auto [status2, second] = RunGame("--headless --frames 1 --consent --data-dir " + data.path().string());
    ASSERT_EQ(status2, 0) << second;
    EXPECT_NE(second.find("DATA SAVER : loaded save_1"), std::string::npos) << second;
    EXPECT_EQ(second.find("CreateInitialSave"), std::string::npos);
    EXPECT_NEAR(timeOf(second), timeOf(first), 10.f) << first << second;
}

TEST(HeadlessRun, UnknownOptionIsAnError) {
    const auto [status, out] = RunGame("--headless --no-such-option");
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("unknown option"), std::string::npos);
}
