// What a sale costs the disk when a script's taps or a stage make it: what a player's tap
// costs, one save of the store (its file and its folder flushed), counted at the durable
// writes themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

struct Disk {
    int sales = -1;
    long saves = -1, saveFsyncs = -1, files = -1, fsyncs = -1;
};

Disk RunCounting(const std::string& args) {
    const auto [status, out] = testing_support::RunGame(args + " --count-writes");
    EXPECT_EQ(status, 0) << out;
    Disk d;
    std::smatch m;
    if (std::regex_search(out, m, std::regex(R"(checkouts (\d+))"))) d.sales = std::stoi(m[1]);
    if (std::regex_search(out, m,
                          std::regex(R"(disk saves (\d+) fsyncs (\d+), all durable files (\d+) fsyncs (\d+))"))) {
        d.saves = std::stol(m[1]);
        d.saveFsyncs = std::stol(m[2]);
        d.files = std::stol(m[3]);
        d.fsyncs = std::stol(m[4]);
    }
    EXPECT_GE(d.saves, 0) << out;
    return d;
}

}  // namespace

// The card stage seats the player while a customer pays by card; the script clears what the
// stage typed, types the bill and, in one of the two runs, confirms it. The runs are alike
// up to the confirm, so what the sale costs is their difference.
TEST(SavesPerSale, ASaleTypedOnTheTerminalByTapsCostsOneSave) {
    testing_support::TempFolder folder;
    std::string lines = R"({"frame": 0, "event": "wait", "screen": "TerminalScreen"})"
                        "\n";
    for (int i = 0; i < 3; ++i)  // the same key again and again: every tap counts
        lines += R"({"frame": 20, "event": "press", "path": "/UI/Canvas/TerminalScreen/KeyBack"})"
                 "\n";
    lines += R"({"frame": 20, "event": "type", "value": "bill", "keys": "/UI/Canvas/TerminalScreen/Key"})"
             "\n";
    const std::string confirm = R"({"frame": 20, "event": "press", "path": "/UI/Canvas/TerminalScreen/ConfirmKey"})"
                                "\n";
    std::ofstream(folder / "typed.jsonl") << lines;
    std::ofstream(folder / "paid.jsonl") << lines + confirm;
    auto run = [&](const char* script) {
        return RunCounting("--headless --consent --stage card --frames 300 --data-dir '" + (folder / script).string() +
                           ".data' --script '" + (folder / script).string() + ".jsonl'");
    };
    const Disk typed = run("typed"), paid = run("paid");
    EXPECT_EQ(paid.sales, typed.sales + 1) << "the bill typed and confirmed is booked";
    EXPECT_EQ(paid.saves - typed.saves, 1);
    EXPECT_EQ(paid.saveFsyncs - typed.saveFsyncs, 2);
}

// A day of the customers stage, whose player serves at the counters: besides the saves that
// come with no sale (the first one, the timed save of the shelves' changes every 30 s, two
// at nightfall, the one at the quit), every save is a sale's and no sale has two.
TEST(SavesPerSale, ADayOfTheCustomersStageSavesOncePerSale) {
    testing_support::TempFolder folder;
    constexpr int seconds = 300;
    const Disk day = RunCounting("--headless --consent --stage customers --seed 3 --seconds " +
                                 std::to_string(seconds) + " --data-dir '" + folder.path().string() + "'");
    ASSERT_GE(day.sales, 10);
    constexpr int withoutSale = seconds / 30 + 4;
    EXPECT_LE(day.saves, day.sales + withoutSale);
    EXPECT_EQ(day.saveFsyncs, 2 * day.saves) << "one flush of the file, one of its folder";
}
