// A new player's first day, played by the game program from the first screen to the next
// morning through fingers, keys and interface presses only (first_day.jsonl beside this
// file): consent, the welcome screen, the controls introduction (a look, then a walk), a
// word with the neighbour at the door, two boxes bought on the computer and waited for, one
// carried to the rack and shelved, its price lowered in the editor, the store opened with
// its sign, customers served at both counters (change counted out for cash, the bill typed
// on the terminal for cards), the end-of-day button at night. The script waits on what the
// game shows, so a step of the road that breaks fails the run at that step.
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

const std::string kScript = std::string(STOREGAME_TEST_DIR) + "/first_day.jsonl";

// The game's log goes to the standard error; the report is the standard output.
std::pair<int, std::string> PlayTheDay(const testing_support::TempFolder& folder, const char* data) {
    return testing_support::RunGame("--headless --seed 5 --frames 60000 --script '" + kScript + "' --data-dir '" +
                                    (folder / data).string() + "' 2>/dev/null");
}

// The report's first line that starts with the words.
std::string Line(const std::string& out, const std::string& start) {
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

int Number(const std::string& text, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? std::stoi(m[1].str()) : -1;
}

std::string Tail(const std::string& out) { return out.substr(out.size() > 2500 ? out.size() - 2500 : 0); }

TEST(FirstDay, ANewPlayersDayRunsToTheNextMorningAndARestartFindsTheStoreAsItWasLeft) {
    testing_support::TempFolder folder;
    const auto [status, out] = PlayTheDay(folder, "data");
    ASSERT_EQ(status, 0) << "every press, wait and type of the day was done\n" << Tail(out);

    // The road, in the order it was played.
    for (const char* step :
         {"waited for screen GDPRUI", "waited for controls walk at", "waited for controls walked",
          "pressed /UI/Canvas/DialogScreen/OptionButton", "waited for screen ShopScreen", "waited for boxes at least 2",
          "waited for carrying Pasta_Pastella 16 open", "waited for carrying Pasta_Pastella 0 open",
          "pressed /UI/Canvas/PriceScreen/Content/ConfirmButton", "waited for store open",
          "pressed /UI/Canvas/GiveChangeScreen/ConfirmButton", "typing bill",
          "pressed /UI/Canvas/TerminalScreen/ConfirmKey", "waited for focus Checkout2",
          "loop done: customers at least 1", "pressed /UI/Canvas/ActionsScreen/EndDayButton",
          "waited for day at least 2"})
        EXPECT_NE(out.find(step), std::string::npos) << step << "\n" << Tail(out);
    // The first sale is paid in cash, the second by card.
    EXPECT_LT(out.find("pressed /UI/Canvas/GiveChangeScreen/ConfirmButton"), out.find("typing bill")) << Tail(out);
    // A sale at the second counter: its payment screen opened while the player sat there.
    const auto second = out.find("waited for focus Checkout2");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(out.find("waited for counter paying", second), std::string::npos) << Tail(out);
    EXPECT_LT(out.find("waited for counter paying", second), out.find("loop done: waiting at least 1", second))
        << "served at the second counter before leaving it\n"
        << Tail(out);

    // The tutorial follows the day: each step the player's action called for became active
    // in turn, the talk at the door first, the third customer served last.
    size_t previous = 0;
    for (int step = 0; step <= 13; ++step) {
        const auto at = out.find("waited for tutorial " + std::to_string(step) + " at frame");
        ASSERT_NE(at, std::string::npos) << "step " << step << "\n" << Tail(out);
        EXPECT_GT(at, previous) << "step " << step << " in its turn";
        previous = at;
    }
    // Licences, furniture, sections, services and cooking come on later days.
    EXPECT_NE(out.find("tutorial step 13 saved 13 of 21"), std::string::npos) << Tail(out);

    const int checkouts = Number(out, R"(checkouts (\d+) level)");
    EXPECT_GE(checkouts, 3) << Tail(out);
    EXPECT_EQ(Number(out, R"(level \d+ day (\d+))"), 2) << Tail(out);
    EXPECT_NE(out.find("prices Pasta_Pastella 0.85"), std::string::npos) << Tail(out);
    EXPECT_NE(out.find("customers in the store 0 in queues 0 0"), std::string::npos) << Tail(out);
    EXPECT_NE(out.find("store closed"), std::string::npos) << "the end of the day closes the store\n" << Tail(out);

    // The next start, on the same data folder, finds what the day left.
    const auto [again, restart] =
        testing_support::RunGame("--headless --frames 30 --data-dir '" + (folder / "data").string() + "' 2>/dev/null");
    ASSERT_EQ(again, 0) << restart;
    for (const char* what : {"money ", "store ", "shelves ", "boxes ", "prices ", "cupboard 200 ", "cupboard 201 "})
        EXPECT_EQ(Line(restart, what), Line(out, what)) << what;
    EXPECT_NE(Line(restart, "shelves "), "shelves -");
    EXPECT_EQ(Number(restart, R"(units on shelves (\d+))"), Number(out, R"(units on shelves (\d+))"));
    EXPECT_NE(Line(restart, "boxes "), "boxes -");
}

TEST(FirstDay, TheSameSeedAndScriptPlayTheSameDayTwice) {
    testing_support::TempFolder folder;
    // Side by side, each in a data folder of its own.
    auto other = std::async(std::launch::async, [&folder] { return PlayTheDay(folder, "two"); });
    const auto [first, one] = PlayTheDay(folder, "one");
    const auto [second, two] = other.get();
    ASSERT_EQ(first, 0) << Tail(one);
    ASSERT_EQ(second, 0) << Tail(two);
    EXPECT_EQ(one, two);
}

}  // namespace
