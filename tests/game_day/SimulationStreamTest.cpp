// The simulation draws from a stream of its own: whatever the screens, sounds and ads
// draw, the day's draws after one seed stay the same.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"

namespace {

std::vector<int> SimulationDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(engine::Random::Simulation().Range(0, 1000));
    return draws;
}

TEST(SimulationStream, DrawsOfTheGeneralStreamLeaveTheDayAsItWas) {
    engine::Random::Seed(42);
    const auto quiet = SimulationDraws();
    engine::Random::Seed(42);
    for (int i = 0; i < 57; ++i) (void)engine::Random::Range(0, 10);  // a click sound, an ad network pick...
    (void)engine::Random::Value();
    EXPECT_EQ(SimulationDraws(), quiet);
}

TEST(SimulationStream, OneSeedStartsTheTwoStreamsOnDifferentSequences) {
    engine::Random::Seed(7);
    std::vector<int> general;
    for (int i = 0; i < 20; ++i) general.push_back(engine::Random::Range(0, 1000));
    engine::Random::Seed(7);
    EXPECT_NE(SimulationDraws(), general);
    engine::Random::Seed(8);
    const auto other = SimulationDraws();
    engine::Random::Seed(7);
    EXPECT_NE(SimulationDraws(), other);
}

}  // namespace
