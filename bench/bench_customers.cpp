// One logic tick of a store full of customers: 200 of them walking the aisles of a
// 30 m x 20 m floor, taking units from 40 shelf groups and queueing at four checkouts,
// next to the navigation crowd's own update for the same agents. Rendering is left out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/people/ClientManager.h"
#include "game/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"

using namespace engine;

namespace {

constexpr int kCustomers = 200;
constexpr float kDt = 1.f / 60;

struct BusyStore {
    std::filesystem::path folder;
    std::unique_ptr<Scene> scene;
    std::vector<game::Cupboard*> cupboards;

    BusyStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "storegame-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        Time::Reset();
        Random::Seed(20261229);  // the same visits on every run
        Platform::Reset();
        Platform::SetDataFolder(folder);
        Preferences::Instance().DeleteAll();
        Log::SetConsole(false);
        scene = std::make_unique<Scene>();
        scene->Load(nlohmann::json::parse(R"({"layers": {"6": "interactable", "11": "Floor", "12": "Wall"}, "objects": [
          {"name": "DataSaver", "components": [{"type": "DataSaver"}]},
          {"name": "ProductManager", "components": [{"type": "ProductManager"}]},
          {"name": "GameTimeManager", "components": [{"type": "GameTimeManager", "_timeMultiplier": 1}]},
          {"name": "Environment", "components": [{"type": "Environment", "Store": "/Store",
             "InfoTemplate": "_Prefabs/People/ClientInfo"}]},
          {"name": "ClientManager", "components": [{"type": "ClientManager", "ClientSpawner": "/ClientSpawner",
             "baseClientsSpawnTime": 0, "randomClientsSpawnTime": 0, "maxClients": 200}]},
          {"name": "ClientSpawner", "components": [{"type": "ClientSpawner",
             "ClientTemplates": ["_Prefabs/People/Customer_Anna", "_Prefabs/People/Customer_Ben",
               "_Prefabs/People/Customer_Chloe", "_Prefabs/People/Customer_Dev", "_Prefabs/People/Customer_Emil",
               "_Prefabs/People/Customer_Farah"],
             "ClientSpawnPoints": ["/Door/A", "/Door/B", "/Door/C"], "ClientsParent": "/Clients"}]},
          {"name": "Door", "children": [{"name": "A", "position": [-6, 0, 9.5]}, {"name": "B", "position": [0, 0, 9.5]},
             {"name": "C", "position": [6, 0, 9.5]}]},
          {"name": "Clients"},
          {"name": "Store", "components": [{"type": "Store", "CupboardsParent": "/Store/Cupboards",
             "CheckoutsParent": "/Store/Checkouts", "NavMesh": "/Store"},
             {"type": "NavMeshSurface", "collectObjects": "Children", "layerMask": 6145}],
           "children": [
             {"name": "Floor", "layer": 11, "position": [0, -0.1, 0], "scale": [30, 0.2, 20],
              "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
             {"name": "Cupboards"}, {"name": "Checkouts"}]}]})"));
        game::DataSaver::Instance()->LoadData(false);
        scene->Tick(kDt);
        // Four rows of ten shelf groups, a customer's standing point in front of each.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 10; ++i) AddCupboard({-13.5f + 3.f * static_cast<float>(i), 0, -7.f + 4.f * row});
        for (int i = 0; i < 4; ++i) AddCheckout({-9.f + 6.f * static_cast<float>(i), 0, 5.f});
        game::Environment::Instance()->Store->SetOpen(true);
        Restock();
        // Until all of them are in and walking.
        for (int i = 0; i < 240; ++i) scene->Tick(kDt);
    }
    ~BusyStore() {
        scene.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void AddCupboard(const Vec3& standAt) {
        GameObject* go = scene->CreateGameObject("Cupboard");
        go->transform()->SetPosition(standAt + Vec3{0, 0, -0.8f});
        auto* part = scene->CreateGameObject("Part", go->transform())->AddComponent<game::ShelvesList>();
        GameObject* stand = scene->CreateGameObject("ClientPosition", part->transform());
        stand->transform()->SetPositionAndRotation(standAt, math::Euler(0, 180, 0));
        part->ClientPosition = stand;
        part->Shelves.emplace_back(scene->CreateGameObject("Shelf", part->transform())->AddComponent<game::Shelf>());
        auto* cup = go->AddComponent<game::Cupboard>();
        cup->furnitureData = game::Catalogue::Main().GetFurnitureData(200);
        cup->ShelvesParts.emplace_back(part);
        cup->InitAllShelves();
        game::Environment::Instance()->Store->AddNewFurnitureIfNeeded(cup);
        cupboards.push_back(cup);
    }
    void AddCheckout(const Vec3& at) {
        GameObject* go = scene->CreateGameObject("Checkout", scene->Find("Store/Checkouts")->transform());
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<game::Checkout>();
        for (int i = 0; i < 6; ++i) {
            GameObject* slot = scene->CreateGameObject("Slot", go->transform());
            slot->transform()->SetPositionAndRotation(at + Vec3{0, 0, 0.8f * static_cast<float>(i)},
                                                      math::Euler(0, 180, 0));
            c->queuePositions.emplace_back(slot);
        }
        game::Environment::Instance()->Store->checkouts.emplace_back(c);
    }
    // Every shelf back to eight units of its product.
    void Restock() {
        const game::ProductData* cereal = game::Catalogue::Main().GetProductData(1);
        for (game::Cupboard* cup : cupboards) {
            game::Shelf* shelf = cup->Shelves()[0].get();
            while (shelf->Products().size() < 8)
                shelf->AddProduct(game::ProductManager::Instance()->SpawnProduct(cereal), nullptr, false, false);
        }
    }
    int InStore() const { return static_cast<int>(game::ClientManager::Instance()->ShoppingClients().size()); }
};

// The whole frame but drawing: the director, every customer's walker and steps, routines,
// tweens and the crowd.
void BM_CustomersLogicTick(benchmark::State& state) {
    BusyStore store;
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 300 == 0) {
            state.PauseTiming();
            store.Restock();
            state.ResumeTiming();
        }
        store.scene->Tick(kDt);
    }
    state.counters["customers"] = store.InStore();
}
// A fixed run of frames, so every run measures the same stretch of the visits.
BENCHMARK(BM_CustomersLogicTick)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The navigation crowd's update alone, for the same agents as they live: between two
// timed updates an untimed frame lets the customers go on with their visits.
void BM_CustomersCrowdUpdate(benchmark::State& state) {
    BusyStore store;
    NavMeshSystem& nav = store.scene->System<NavMeshSystem>();
    long frame = 0;
    for (auto _ : state) {
        nav.UpdateAgents(kDt);
        state.PauseTiming();
        if (++frame % 300 == 0) store.Restock();
        store.scene->Tick(kDt);
        state.ResumeTiming();
    }
    state.counters["customers"] = store.InStore();
}
BENCHMARK(BM_CustomersCrowdUpdate)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
