// A first run played headless as a player plays it: out of the store and round to the
// forecourt, where the aim rests on the petrol cistern, a tap opens the computer over the
// game and its close button brings the player back.
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

TEST(CisternScript, AWalkToTheCisternATapAndTheComputerClosedAgain) {
    testing_support::TempFolder folder;
    const std::string script = std::string(STOREGAME_TEST_DIR) + "/cistern_walk.jsonl";
    const auto [status, out] = testing_support::RunGame("--headless --consent --seed 5 --script '" + script +
                                                        "' --data-dir '" + folder.path().string() + "'");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("waited for focus PetrolCistern"), std::string::npos) << out;
    EXPECT_NE(out.find("waited for screen ShopScreen"), std::string::npos) << out;
    EXPECT_NE(out.find("pressed /UI/Canvas/ShopScreen/Header/Close"), std::string::npos) << out;
    EXPECT_NE(out.find("screen ActionsScreen"), std::string::npos) << out;
}
