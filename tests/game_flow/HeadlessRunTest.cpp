#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace {
// Runs the game program and returns its exit status and everything it printed.
std::pair<int, std::string> RunGame(const std::string& args) {
    const std::string command = std::string(STOREGAME_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), out};
}
}  // namespace

TEST(HeadlessRun, FirstRunCreatesTheSaveAndTheSecondLoadsIt) {
    testing_support::TempFolder data;
    const std::string common = "--headless --frames 600 --consent --data-dir " + data.path().string();
    const auto [status1, first] = RunGame(common);
    ASSERT_EQ(status1, 0) << first;
    EXPECT_NE(first.find("DATA SAVER CreateInitialSave"), std::string::npos);
    EXPECT_NE(first.find("frames 600"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "save"));
    const auto [status2, second] = RunGame(common);
    ASSERT_EQ(status2, 0) << second;
    EXPECT_NE(second.find("DATA SAVER : loaded save"), std::string::npos) << second;
    EXPECT_EQ(second.find("CreateInitialSave"), std::string::npos);
}

TEST(HeadlessRun, UnknownOptionIsAnError) {
    const auto [status, out] = RunGame("--headless --no-such-option");
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("unknown option"), std::string::npos);
}
