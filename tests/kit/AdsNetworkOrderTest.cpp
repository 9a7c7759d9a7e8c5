// Which network the kit offers next for an ad type: the weighted draw and the three
// priority orders chosen by "show_type", driven through the kit's configured path.
#include <cmath>
#include <limits>
#include <map>

#include "AdsFixture.h"
#include "engine/random/Random.h"
#include "kit/AdsNetworks/RandomWeightedPicker.h"

using namespace pivra;
using pivra::AdsNetworks::RandomWeightedPicker;

namespace {

// Checks which network is offered next, first on the bare weighted picker and then through the
// kit's configured path. The picker tests seed the random generator and draw many times. The
// others start the kit with a list of networks and a show type, then play a script of picks and
// outcome reports and compare the names that come back. The order keeps its position between
// picks, so each table case resets the kit before it starts.
struct Weighted {
    int id;
    double Weight;
};

TEST(RandomWeightedPicker, DrawsInProportionToWeight) {
    // A fixed seed makes the draws repeatable.
    engine::Random::Seed(7);
    const std::vector<Weighted> items{{1, 70}, {2, 30}};
    const RandomWeightedPicker<Weighted> picker(items);
    std::map<int, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++counts[picker.Next()->id];
    // With 20000 draws the share has a standard deviation of about 0.003, so 0.015 leaves more
    // than four deviations of room and still catches a wrong proportion.
    EXPECT_NEAR(counts[1] / double(kDraws), 0.70, 0.015);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.30, 0.015);
}

TEST(RandomWeightedPicker, WeightsThatAreNotPositiveNumbersAreNeverDrawn) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<Weighted> items;
        int only;  // the one id every draw gives; 0 for no pick at all
    };
    const Case cases[] = {
        {"all zero", {{1, 0}, {2, 0}}, 0},
        {"empty", {}, 0},
        {"negative before a positive", {{1, -5}, {2, 1}}, 2},
        {"not a number", {{1, nan}, {2, 1}}, 2},
        {"infinite", {{1, inf}, {2, 1}}, 2},
        {"zero after the only positive", {{1, 2}, {2, 0}}, 1},
    };
    engine::Random::Seed(3);
    for (const auto& c : cases) {
        const RandomWeightedPicker<Weighted> picker(c.items);
        // One draw could miss a wrongly included item by luck; over 500 draws it would almost
        // surely turn up.
        for (int i = 0; i < 500; ++i) {
            const Weighted* pick = picker.Next();
            if (c.only == 0) {
                EXPECT_EQ(pick, nullptr) << c.name;
            } else {
                ASSERT_NE(pick, nullptr) << c.name;
                EXPECT_EQ(pick->id, c.only) << c.name;
            }
        }
    }
}

class NetworkOrder : public AdsFixture {
protected:
    // Runs a script of picks ("?") and reports ("+name" success, "-name" failure) on the
    // interstitial group; returns the names picked, "none" for no network.
    static std::vector<std::string> Play(const std::vector<std::string>& script) {
        std::vector<std::string> picks;
        for (const auto& step : script) {
            if (step == "?") {
                const auto n = Pivra::NextAdNetworkForType("interstitial");
                // A negative id is how the kit says that there is no network to offer.
                picks.push_back(n.NetworkId < 0 ? "none" : n.NetworkName);
            } else if (step[0] == '+') {
                // substr(1) cuts the sign off, so a step of just "-" reports a failure for an
                // empty name.
                Pivra::ReportAdNetworkSuccess("interstitial", step.substr(1));
            } else {
                Pivra::ReportAdNetworkFail("interstitial", step.substr(1));
            }
        }
        return picks;
    }
    static std::vector<std::string> Picks(int n) { return std::vector<std::string>(static_cast<size_t>(n), "?"); }
};

TEST_F(NetworkOrder, EachShowTypeGivesItsSequence) {
    struct Case {
        const char* name;
        std::vector<Net> networks;
        Meta meta;
        std::vector<std::string> script;
        std::vector<std::string> expected;
    };
    // Listed as 1, 3, 2, which is neither rising nor falling, so a sorted sequence can only come
    // from the weights and not from the list order.
    const std::vector<Net> w132{
        {1, 1, "w1", "interstitial", 1}, {2, 1, "w3", "interstitial", 3}, {3, 1, "w2", "interstitial", 2}};
    // For show type 2 a metadata key named after a network gives its count. With A at 2 and no key
    // for B, the lighter B has one turn and then A has two: B, A, A, and round again.
    const std::vector<Net> ab{{1, 1, "A", "interstitial", 5}, {2, 1, "B", "interstitial", 3}};
    const Case cases[] = {
        {"1 cycles from the highest weight",
         w132,
         {{"show_type", "1"}},
         Picks(6),
         {"w3", "w2", "w1", "w3", "w2", "w1"}},
        {"1 ignores outcomes", w132, {{"show_type", "1"}}, {"?", "-w2", "?", "+w3", "?"}, {"w3", "w2", "w1"}},
        {"2 counts each network from the lowest weight",
         ab,
         {{"show_type", "2"}, {"A", "2"}},
         Picks(6),
         {"B", "A", "A", "B", "A", "A"}},
        {"2 leaves a failing network at once", ab, {{"show_type", "2"}, {"A", "2"}}, {"?", "-B", "?"}, {"B", "A"}},
        {"2 with one network refills its count",
         {{1, 1, "A", "interstitial", 1}},
         {{"show_type", "2"}, {"A", "3"}},
         Picks(7),
         {"A", "A", "A", "A", "A", "A", "A"}},
        {"2 skips a count of 0", ab, {{"show_type", "2"}, {"B", "0"}}, Picks(4), {"A", "A", "A", "A"}},
        {"2 with no positive count ends with no network",
         ab,
         {{"show_type", "2"}, {"A", "0"}, {"B", "x"}},
         Picks(3),
         {"none", "none", "none"}},
        {"3 keeps the lowest weight until it fails",
         w132,
         {{"show_type", "3"}},
         {"?", "?", "-w1", "?", "?", "+w2", "?"},
         {"w1", "w1", "w2", "w2", "w1"}},
        {"3 walks up on every failure",
         w132,
         {{"show_type", "3"}},
         {"?", "-w1", "?", "-w2", "?", "-w3", "?"},
         {"w1", "w2", "w3", "w1"}},
    };
    for (const auto& c : cases) {
        ResetAll();
        UseConfig(c.networks, c.meta);
        // In the show type 3 scripts a success sends the next pick back to the lowest weight (+w2
        // gives w1), and a failure of the heaviest network wraps round to it (-w3 gives w1).
        EXPECT_EQ(Play(c.script), c.expected) << c.name;
    }
}

TEST_F(NetworkOrder, AnyOtherShowTypeDrawsByWeight) {
    // A weight of 0 is never drawn, where every priority order would offer it.
    for (const char* showType : {"4", "x", "0", ""}) {
        ResetAll();
        Meta meta;
        if (*showType) meta.push_back({"show_type", showType});
        UseConfig({{1, 1, "A", "interstitial", 1}, {2, 1, "B", "interstitial", 0}}, meta);
        // Show type 3 would offer B at the first pick and type 1 at the second, so twenty times A
        // leaves only the weighted draw.
        EXPECT_EQ(Play(Picks(20)), std::vector<std::string>(20, "A")) << "show_type \"" << showType << "\"";
    }
}

TEST_F(NetworkOrder, EachAdTypeKeepsItsOwnOrder) {
    UseConfig({{1, 1, "w1", "interstitial", 1},
               {2, 1, "w2", "interstitial", 2},
               {1, 2, "w1", "video", 1},
               {2, 2, "w2", "video", 2}},
              {{"show_type", "3"}});
    EXPECT_EQ(Play({"?", "-w1", "?"}), (std::vector<std::string>{"w1", "w2"}));
    // The failure of w1 was reported for interstitials only, so videos still begin with their own
    // lowest weight.
    EXPECT_EQ(Pivra::NextAdNetworkForType("video").NetworkName, "w1");
    EXPECT_EQ(Pivra::SupportedAdsNetworks().size(), 2u);
}

TEST_F(NetworkOrder, ReportsForNetworksOutsideTheGroupChangeNothing) {
    UseConfig({{1, 1, "w1", "interstitial", 1}, {2, 1, "w2", "interstitial", 2}}, {{"show_type", "3"}});
    // An empty name and an unknown one are reported as failed. If either moved the order, the
    // second pick would be w2.
    EXPECT_EQ(Play({"?", "-", "-ghost", "?"}), (std::vector<std::string>{"w1", "w1"}));
    // The name w1 does exist in the interstitial group, but the report names an ad type that is
    // not configured. It is logged, and the interstitial order stays where it was.
    Pivra::ReportAdNetworkFail("video", "w1");
    EXPECT_TRUE(log.Contains("couldn't find ad type by name: video"));
    EXPECT_EQ(Play({"?"}), std::vector<std::string>{"w1"});
}

}  // namespace
