#pragma once
// The game's uniform generators. The simulation (customers and what they want, how they
// pay, where people and boxes appear, delivery waits) draws from a stream of its own that
// the screens, sounds and ads never touch, so a seed and a script replay the same day in a
// window as headless, and a new sound or screen effect leaves the day as it was. Every
// other draw goes through the general stream.
#include <cstdint>
#include <random>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint32_t seed) : gen_(seed) {}
    void Seed(uint32_t seed) { gen_.seed(seed); }
    // Integer from [min, max): the upper end is excluded; min when max <= min.
    int Range(int min, int max);
    // Float from [min, max], both ends included.
    float Range(float min, float max);
    // Float from [0, 1], both ends included.
    float Value() { return Range(0.f, 1.f); }
    std::mt19937& Generator() { return gen_; }

private:
    std::mt19937 gen_;
};

class Random {
public:
    // Seeds both streams, each from the seed in its own way, so one --seed replays a whole
    // session.
    static void Seed(uint32_t seed);
    // The general stream: screens, sounds, ads and effects.
    static int Range(int min, int max) { return General().Range(min, max); }
    static float Range(float min, float max) { return General().Range(min, max); }
    static float Value() { return General().Value(); }
    static std::mt19937& Generator() { return General().Generator(); }
    static RandomStream& General();
    // The simulation's stream.
    static RandomStream& Simulation();
};

}  // namespace engine
