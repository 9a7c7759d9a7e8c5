// The game's own step list, as a new game loads it: every step and reference is found,
// nothing is refused, and a headless run reports where the tutorial stands.
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

TEST(GameStepList, TheGamesStepsLoadWithoutARefusalAndTheReportNamesTheActiveStep) {
    testing_support::TempFolder folder;
    const auto [status, out] =
        testing_support::RunGame("--headless --consent --frames 3 --data-dir " + folder.path().string());
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("tutorial step none saved 0 of 21"), std::string::npos) << out;
    EXPECT_EQ(out.find("step list refused"), std::string::npos) << out;
    EXPECT_EQ(out.find(": reference "), std::string::npos) << out;
}
