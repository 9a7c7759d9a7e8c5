// The game run headless as a player would hire a cashier: the open store, the computer's
// services tab, the cashier's card, the hiring screen's hire button, the computer closed.
// The player never takes a counter; the sales come from the hired cashier, and after a
// restart within the hire from the cashier it brings back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

int Number(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stoi(m[1].str());
}

// A services-stage day in which the player hires a cashier on the computer's services tab
// (its card's buy button, the hiring screen's hire button) and closes the computer.
std::pair<int, std::string> HireAndPlay(const testing_support::TempFolder& folder, int seed, int seconds) {
    const auto script = folder / "hire.script";
    std::ofstream(script)
        << R"({"frame": 10, "event": "press", "path": "/UI/Canvas/ShopScreen/Content/Pages/Services/Scroll/Content/StoreServiceEntry/Right/Purchaser/Buy"})"
        << "\n"
        << R"({"frame": 20, "event": "press", "path": "/UI/Canvas/BuyWorkerScreen/Content/Hire"})"
        << "\n"
        << R"({"frame": 30, "event": "press", "path": "/UI/Canvas/ShopScreen/Header/Close"})"
        << "\n";
    return testing_support::RunGame("--headless --consent --seed " + std::to_string(seed) +
                                    " --stage services --seconds " + std::to_string(seconds) + " --data-dir '" +
                                    (folder / "run").string() + "' --script '" + script.string() + "'");
}

}  // namespace

TEST(HeadlessHire, ACashierHiredThroughTheServicesTabBooksSalesWhileThePlayerIsAway) {
    testing_support::TempFolder folder;
    const auto [status, out] = HireAndPlay(folder, 3, 90);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("pressed /UI/Canvas/BuyWorkerScreen/Content/Hire"), std::string::npos) << out;
    EXPECT_EQ(Number(out, R"(premium (\d+))"), 0) << "the day's price of the hire" << out;
    const int byWorkers = Number(out, R"(sales booked by workers (\d+))");
    EXPECT_GE(byWorkers, 2) << out;
    EXPECT_EQ(Number(out, R"(checkouts (\d+))"), byWorkers) << "every sale was the cashier's" << out;

    // The next launch, still within the hire: the saved hire brings a cashier back. The
    // tutorial's neighbour shops first in a store open from the start, so give it a minute.
    const auto [again, next] = testing_support::RunGame(
        "--headless --consent --seed 4 --stage services --seconds 60 --data-dir '" + (folder / "run").string() + "'");
    ASSERT_EQ(again, 0) << next;
    EXPECT_EQ(Number(next, R"(premium (\d+))"), 0) << next;
    EXPECT_GE(Number(next, R"(sales booked by workers (\d+))"), 1) << next;
}

// With the player away from the counters, nobody queues at the counter the cashier does not
// man: the day's customers are all the cashier's, and the day is still on.
TEST(HeadlessHire, WhileTheCashierServesNobodyWaitsAtTheCounterNobodyServes) {
    testing_support::TempFolder folder;
    const auto [status, out] = HireAndPlay(folder, 1, 200);
    ASSERT_EQ(status, 0) << out;
    std::smatch state;
    ASSERT_TRUE(std::regex_search(out, state, std::regex(R"(time \d+ state (\w+))"))) << out;
    EXPECT_EQ(state[1].str(), "Day") << out;
    const int byWorkers = Number(out, R"(sales booked by workers (\d+))");
    EXPECT_GE(byWorkers, 5) << out;
    EXPECT_EQ(Number(out, R"(checkouts (\d+))"), byWorkers) << out;
    EXPECT_EQ(Number(out, R"(in queues \d+ (\d+))"), 0) << "nobody at the second counter" << out;
}
