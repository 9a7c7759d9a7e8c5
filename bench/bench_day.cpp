// The store in the middle of a busy day: the cost of one game frame with customers
// walking, shopping and queueing, and of one full save of such a store (every cupboard,
// the boxes on the floor and the orders gathered into the document, written and flushed
// to disk).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/StoreStage.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/random/Random.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/time/Time.h"
#include "game/consent/GDPRMain.h"
#include "game/people/ClientManager.h"
#include "game/catalogue/ProductData.h"
#include "game/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A data folder of the benchmark's own, removed at the end.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("storegame-bench-day-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The game's own scene, started as a new game with consent given, the stage's cupboards
// stocked and the store open; some delivered boxes lie on the floor.
class BusyStore {
public:
    explicit BusyStore(const char* stage) {
        engine::Log::SetConsole(false);
        engine::Time::Reset();
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(folder_.path);
        engine::sdk::SdkEnvironment::SetDataFolder(folder_.path);
        engine::Preferences::Instance().DeleteAll();
        engine::Random::Seed(22);
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
        scene_ = std::make_unique<engine::Scene>();
        scene_->LoadFromResource("Scenes/Game");
        stage_ = std::make_unique<storegame::StoreStage>(stage);
        for (long f = 0; f < 30; ++f) Frame();
        if (auto* env = game::Environment::Instance(); env && game::ProductManager::Instance())
            for (int id : {1, 3, 5, 8, 13, 18})
                if (const auto* pd = game::ProductManager::Instance()->GetProductData(id)) env->SpawnSingleCardbox(pd);
        for (long f = 0; f < 60; ++f) Frame();
    }
    ~BusyStore() {
        scene_.reset();
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = false;
    }
    void Frame() {
        stage_->Step(*scene_, frame_++);
        scene_->Tick(kFrame);
    }

private:
    BenchFolder folder_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<storegame::StoreStage> stage_;
    long frame_ = 0;
};

}  // namespace

// One frame of the game's own store in the middle of a busy day: the store open with
// stocked cupboards, the player serving at the counters (the "customers" stage), and the
// customer director let in up to the given number at once. Rendering is left out.
static void BM_BusyDayFrame(benchmark::State& state) {
    const int wanted = static_cast<int>(state.range(0));
    BusyStore store("customers");
    game::ClientManager* clients = game::ClientManager::Instance();
    if (!clients) {
        state.SkipWithError("the game did not start");
        return;
    }
    clients->maxClients = wanted;
    clients->baseClientsSpawnTime = 0;
    clients->randomClientsSpawnTime = 0.05f;
    auto inStore = [clients] {
        const auto& shoppers = clients->ShoppingClients();
        return std::count_if(shoppers.begin(), shoppers.end(), [](const auto& c) { return bool(c); });
    };
    for (int f = 0; f < 6000 && inStore() < wanted; ++f) store.Frame();
    // Past the doorway rush: they walk, shop and queue.
    for (int f = 0; f < 120; ++f) store.Frame();
    for (auto _ : state) store.Frame();
    state.counters["customers"] = static_cast<double>(inStore());
}
BENCHMARK(BM_BusyDayFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Everything the store holds gathered into the document, as the timed save and the exit
// save do it; the frame's save then hands the text to the save writer.
void GatherAndSave(game::DataSaver& saver, game::Environment& env, bool toDisk) {
    env.SaveData(false);
    if (auto* orders = game::OrdersManager::Instance()) orders->SaveData(false);
    if (toDisk) {
        saver.SaveDataNow();
    } else {
        saver.SaveDataInBackground();
    }
}

// What a save costs the frame it runs in (the write and its flushes go on the writer's
// thread; the frame handles the writer's report when it drains its queue), and a full save
// written and flushed to disk before it returns.
static void BM_FullSave(benchmark::State& state) {
    const bool toDisk = state.range(0) == 1;
    BusyStore store("shelves");
    game::DataSaver* saver = game::DataSaver::Instance();
    game::Environment* env = game::Environment::Instance();
    if (!saver || !env || !saver->IsDataLoaded()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        GatherAndSave(*saver, *env, toDisk);
        // Only the writer's own time is left out: the report of the finished file is handled
        // on the frame, so it is timed with it.
        state.PauseTiming();
        saver->WaitForSaveWriter();
        state.ResumeTiming();
        engine::MainThread::Drain();
    }
    state.SetLabel(toDisk ? "written and flushed" : "on the frame");
    state.counters["boxes"] = static_cast<double>(env->GetAllCardboxes().size());
}
BENCHMARK(BM_FullSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
