// The frame tick of a busy store: thousands of components (units on shelves, labels,
// boxes) of which only a few have per-frame work.
#include <benchmark/benchmark.h>

#include <vector>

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

// A busy frame's turnover: range(0) objects, 100 of them destroyed and 100 made each frame.
void BM_SceneTurnover(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    std::vector<GameObject*> live;
    const auto make = [&] {
        GameObject* go = scene.CreateGameObject("Box");
        go->AddComponent<Idle>();
        go->AddComponent<Idle>();
        live.push_back(go);
    };
    for (int64_t i = 0; i < state.range(0); ++i) make();
    scene.Tick(1.f / 60);
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            next = (next + 37) % live.size();  // spread over the whole scene
            Destroy(live[next]);
            live[next] = live.back();
            live.pop_back();
            make();
        }
        scene.Tick(1.f / 60);
    }
}
BENCHMARK(BM_SceneTurnover)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
