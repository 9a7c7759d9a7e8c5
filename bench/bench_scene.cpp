// The frame tick of a busy store: thousands of components (units on shelves, labels,
// boxes) of which only a few have per-frame work.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Idle : public Component {
    ENGINE_COMPONENT(Idle)
};

class Busy : public Component {
    ENGINE_COMPONENT(Busy)
public:
    float elapsed = 0;

protected:
    void Update() override { elapsed += Time::deltaTime(); }
};

// range(0) components in all, range(1) of them updating, spread evenly.
void BM_SceneTick(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    const auto total = state.range(0), busy = state.range(1);
    const auto every = total / busy;
    for (int64_t i = 0; i < total; ++i) {
        GameObject* go = scene.CreateGameObject("Unit");
        if (i % every == 0) go->AddComponent<Busy>();
        else go->AddComponent<Idle>();
    }
    scene.Tick(1.f / 60);
    for (auto _ : state) scene.Tick(1.f / 60);
}
BENCHMARK(BM_SceneTick)->Args({5000, 200})->Args({20000, 200})->Args({5000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
