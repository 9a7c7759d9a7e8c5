#pragma once
// The one global uniform generator every draw of the game goes through, so a seed
// replays a whole session.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    // Integer from [min, max): the upper end is excluded; min when max <= min.
    static int Range(int min, int max);
    // Float from [min, max], both ends included.
    static float Range(float min, float max);
    // Float from [0, 1], both ends included.
    static float Value();
    static std::mt19937& Generator();
};

}  // namespace engine
