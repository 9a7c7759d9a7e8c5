#pragma once
// What a worker figure is given when it appears: where it came from, and two drawn values
// kept for behaviours that may read them (none does yet).
#include "engine/core/Math.h"

namespace game {

struct WorkerNPCBaseData {
    int Seed = 0;
    float WorkSpeed = 1.f;
    // Where the worker appeared and walks back to.
    engine::Vec3 HomePosition{0};
};

}  // namespace game
