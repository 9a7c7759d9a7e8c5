#include "engine/random/Random.h"

namespace engine {

namespace {
// Mixes the seed so the two streams never start on the same sequence.
constexpr uint32_t kGeneralSalt = 0x9e3779b9u;
}  // namespace

RandomStream& Random::General() {
    static RandomStream stream{std::random_device{}()};
    return stream;
}

RandomStream& Random::Simulation() {
    static RandomStream stream{std::random_device{}()};
    return stream;
}

void Random::Seed(uint32_t seed) {
    Simulation().Seed(seed);
    General().Seed(seed ^ kGeneralSalt);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

float RandomStream::Range(float min, float max) {
    if (max <= min) return min;
    // 24 bits of a draw spread over [0, 1] inclusive of both ends.
    const uint32_t bits = gen_() >> 8;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * t;
}

}  // namespace engine
