// A whole day of the game scene run headless with the store open and goods on the
// shelves, the player serving at the counters: customers come, shop, queue, pay and go,
// and once the last has gone at night the end-of-day button can be pressed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

int Number(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stoi(m[1].str());
}

int Lines(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(start) != std::string::npos;
    return n;
}

}  // namespace

TEST(HeadlessCustomers, ADayOfCustomersArrivingShoppingQueueingPayingAndLeaving) {
    testing_support::TempFolder folder;
    const auto script = folder / "day.script";
    std::ofstream(script) << R"({"frame": 6, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
                          << "\n";
    // Part of the day at first: the report shows the customers in the store and the queues.
    const auto [midStatus, mid] = testing_support::RunGame(
        "--headless --consent --seed 3 --stage customers --seconds 60 --data-dir '" + (folder / "mid").string() + "'");
    ASSERT_EQ(midStatus, 0) << mid;
    EXPECT_GE(Number(mid, R"(customers in the store (\d+) in queues \d+ \d+)"), 1) << mid;
    EXPECT_GE(Number(mid, R"(checkouts (\d+))"), 1) << mid;

    // The whole day (08:00 to 22:00 in 210 s) and the last customer's visit, the end-of-day
    // button asked for from the start.
    const auto [status, out] = testing_support::RunGame(
        "--headless --consent --seed 3 --stage customers --seconds 270 "
        "--data-dir '" +
        (folder / "day").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(status, 0) << out;
    const int sold = Number(out, R"(checkouts (\d+))");
    EXPECT_GE(sold, 8) << out;
    // Every customer who came either paid or went without; none was left in the store.
    std::ifstream logFile(folder / "day" / "storegame.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_GE(Lines(log, "Randomed: "), sold);
    EXPECT_GE(Number(out, R"(pressed /UI/Canvas/ActionsScreen/EndDayButton at frame (\d+) day 1 state Night)"), 1)
        << out;
    EXPECT_EQ(Number(out, R"(customers in the store (\d+))"), 0) << out;
}

// The game quit while customers shop with units taken from the shelves and not paid: the
// next launch finds those units in the warehouse, and the shelves as they were left.
TEST(HeadlessCustomers, UnitsCustomersCarryUnpaidAtTheQuitAreInTheWarehouseAtTheNextLaunch) {
    testing_support::TempFolder folder;
    const std::string data = " --data-dir '" + (folder / "run").string() + "'";
    // Nobody serves at the services stage: the customers shop and queue.
    const auto [status, out] =
        testing_support::RunGame("--headless --consent --seed 1 --stage services --seconds 40" + data);
    ASSERT_EQ(status, 0) << out;
    const int carried = Number(out, R"(units carried unpaid (\d+))");
    ASSERT_GE(carried, 3) << out;
    EXPECT_EQ(Number(out, R"(in the warehouse (\d+))"), 0) << "the running game's stock keeps none" << out;

    const auto [again, next] = testing_support::RunGame("--headless --consent --seed 1 --frames 10" + data);
    ASSERT_EQ(again, 0) << next;
    EXPECT_EQ(Number(next, R"(units on shelves (\d+))"), Number(out, R"(units on shelves (\d+))")) << next;
    EXPECT_EQ(Number(next, R"(in the warehouse (\d+))"), carried) << next;
    EXPECT_EQ(Number(next, R"(units carried unpaid (\d+))"), 0) << next;
}
