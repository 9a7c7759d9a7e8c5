// Path queries and agent movement on a store-sized mesh: a 30 m x 20 m floor with
// outer walls and 20 shelves in four aisles.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

// The fixed seed makes the sequence of random spots the same in each run, so timings from
// different runs measure the same work.
struct Store {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::mt19937 rng{1234};

    Store() {
        GameObject* root = scene->CreateGameObject("Store");
        root->AddComponent<NavMeshSurface>();
        const auto box = [&](const Vec3& pos, const Vec3& size) {
            GameObject* go = scene->CreateGameObject("Part", root->transform());
            go->transform()->SetPosition(pos);
            go->AddComponent<BoxCollider>()->size = size;
        };
        // A slab 0.2 thick centred at -0.1 has its top at y = 0, the height that Spot returns.
        box({0, -0.1f, 0}, {30, 0.2f, 20});
        box({0, 1.5f, -10}, {30, 3, 0.2f});
        box({0, 1.5f, 10}, {30, 3, 0.2f});
        box({-15, 1.5f, 0}, {0.2f, 3, 20});
        box({15, 1.5f, 0}, {0.2f, 3, 20});
        // Rows lie at z = -6, -2, 2 and 6, with shelf centres at x = -10 to 10. The centre height
        // 0.9 is half of 1.8, so each shelf stands on the floor.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 5; ++i)
                box({-10.f + 5.f * static_cast<float>(i), 0.9f, -6.f + 4.f * static_cast<float>(row)}, {3, 1.8f, 0.6f});
        // The mesh is built last, once the floor, walls and shelves all exist.
        nav().Rebuild();
    }
    NavMeshSystem& nav() { return scene->System<NavMeshSystem>(); }
    // A random spot in an aisle (between the shelf rows or along the walls).
    Vec3 Spot() {
        std::uniform_real_distribution<float> x(-13.5f, 13.5f);
        std::uniform_int_distribution<int> aisle(0, 4);
        // Aisle centres lie at z = -8, -4, 0, 4 and 8, midway between rows: aisle 1 gives -4,
        // which is 1.7 from the shelf faces at -5.7 and -2.3. Braces evaluate left to right, so x
        // is drawn before the aisle.
        return {x(rng), 0, -8.f + 4.f * static_cast<float>(aisle(rng))};
    }
};

void BM_NavMeshRebuild(benchmark::State& state) {
    Store store;
    for (auto _ : state) benchmark::DoNotOptimize(store.nav().Rebuild());
    state.counters["polygons"] = store.nav().PolygonCount();
}
BENCHMARK(BM_NavMeshRebuild)->Unit(benchmark::kMillisecond);

void BM_PathQueries1000(benchmark::State& state) {
    Store store;
    std::vector<std::pair<Vec3, Vec3>> pairs;
    // The pairs are drawn before timing starts, and every pass queries the same 1000.
    for (int i = 0; i < 1000; ++i) pairs.emplace_back(store.Spot(), store.Spot());
    NavMeshPath path;
    int complete = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass out of 1000 and not a sum that grows
        // with the iterations.
        complete = 0;
        for (const auto& [a, b] : pairs) {
            store.nav().CalculatePath(a, b, path);
            complete += path.status == NavMeshPathStatus::PathComplete;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["complete"] = complete;
}
BENCHMARK(BM_PathQueries1000)->Unit(benchmark::kMillisecond);

void BM_Agents200OneFrame(benchmark::State& state) {
    Store store;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = store.scene->CreateGameObject("Customer");
        go->transform()->SetPosition(store.Spot());
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    const auto sendAll = [&] {
        for (NavMeshAgent* a : agents) a->SetDestination(store.Spot());
    };
    store.nav().UpdateAgents(1.f / 30);  // puts them on the mesh
    sendAll();
    long frame = 0;
    for (auto _ : state) {
        // At 1/30 s a frame, 150 frames are 5 simulated seconds. The SetDestination calls are kept
        // off the clock.
        if (++frame % 150 == 0) {  // keep them walking
            state.PauseTiming();
            sendAll();
            state.ResumeTiming();
        }
        store.nav().UpdateAgents(1.f / 30);
    }
    // An item is one agent in one frame.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Agents200OneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
