// Physics of a store-sized scene: the focus ray and a physics step with boxes at rest
// and falling.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

struct Store {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    Store(int boxes) {
        // Returns the object so that the caller can add a Rigidbody; without one, the floor and
        // shelves are colliders only.
        const auto box = [&](const Vec3& pos, const Vec3& size, int layer) {
            GameObject* go = scene->CreateGameObject("Part");
            go->transform()->SetPosition(pos);
            go->SetLayer(layer);
            go->AddComponent<BoxCollider>()->size = size;
            return go;
        };
        // The floor is on layer 11, the shelves on 0 and the loose boxes on 6, the one layer in
        // the focus ray's mask.
        box({0, -0.1f, 0}, {30, 0.2f, 20}, 11);
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 5; ++i)
                box({-10.f + 5.f * static_cast<float>(i), 0.9f, -6.f + 4.f * static_cast<float>(row)}, {3, 1.8f, 0.6f},
                    0);
        std::mt19937 rng(7);
        // Heights are those of box centres: at the lowest, 0.3, a 0.4 box has its underside 0.1
        // above the floor.
        std::uniform_real_distribution<float> x(-14, 14), z(-9, 9), y(0.3f, 3);
        for (int i = 0; i < boxes; ++i) box({x(rng), y(rng), z(rng)}, Vec3(0.4f), 6)->AddComponent<Rigidbody>();
        world().SyncTransforms();
    }
    PhysicsWorld& world() { return scene->System<PhysicsWorld>(); }
};

// The player's focus ray turning round, as the interaction code casts it each frame.
void FocusRays(benchmark::State& state, PhysicsWorld& world) {
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        // One degree per iteration, converted to radians, wrapping after 360. At n = 90 the angle
        // is about 1.571 and the ray points along +x, sloping down by 0.2.
        const float a = static_cast<float>(n++ % 360) * 0.0174533f;
        benchmark::DoNotOptimize(world.Raycast({0, 1.6f, 0}, {std::sin(a), -0.2f, std::cos(a)}, hit, 3.f,
                                               Layers::Bit(6), QueryTriggerInteraction::Ignore));
    }
}

void BM_FocusRay(benchmark::State& state) {
    Store store(200);
    FocusRays(state, store.world());
}
BENCHMARK(BM_FocusRay);

// Units stand on the levels of shelves, three transforms below the shelf: most of a
// store's colliders sit deep in a hierarchy and never move.
void BM_FocusRayShelvedUnits(benchmark::State& state) {
    // No loose boxes here, so the 20 x 4 x 10 = 800 units are the only colliders on layer 6.
    Store store(0);
    Scene& scene = *store.scene;
    for (int s = 0; s < 20; ++s) {
        GameObject* shelf = scene.CreateGameObject("Shelf");
        // The same grid as the constructor's shelves: s = 7 gives column 2 and row 1, so x = 0 and
        // z = -2.
        shelf->transform()->SetPosition(
            {-10.f + static_cast<float>(s % 5) * 5.f, 0, -6.f + static_cast<float>(s / 5) * 4.f});
        for (int level = 0; level < 4; ++level) {
            GameObject* row = scene.CreateGameObject("Level", shelf->transform());
            row->transform()->SetLocalPosition({0, 0.3f + 0.4f * static_cast<float>(level), 0});
            for (int u = 0; u < 10; ++u) {
                GameObject* unit = scene.CreateGameObject("Unit", row->transform());
                // Ten units span -1.35 to 1.35 with gaps of 0.1. The 0.1 lift is half a unit's
                // height, so its underside rests at the level's origin.
                unit->transform()->SetLocalPosition({-1.35f + 0.3f * static_cast<float>(u), 0.1f, 0});
                unit->SetLayer(6);
                unit->AddComponent<BoxCollider>()->size = Vec3(0.2f);
            }
        }
    }
    // The units were added after the constructor's own sync, so another is needed before the rays.
    store.world().SyncTransforms();
    FocusRays(state, store.world());
}
BENCHMARK(BM_FocusRayShelvedUnits);

void BM_Step200Boxes(benchmark::State& state) {
    Store store(200);
    // The same world steps on through all iterations, 50 of them to a simulated second, so the
    // average depends on how far the boxes have fallen and settled.
    for (auto _ : state) store.world().Simulate(0.02f);
}
BENCHMARK(BM_Step200Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
