// Save and load of a store-sized document: what a forced save costs the frame it runs in,
// and what a save costs the frame of the game's own store with 1,000 boxes on its floor.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/random/Random.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/store/SaveDocument.h"
#include "engine/time/Time.h"
#include "game/catalogue/ProductData.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/save/WarehouseProductDatabox.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"

namespace {
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("storegame-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::filesystem::path Folder() {
    static const BenchFolder folder;
    return folder.path;
}

// A document like a well-played save: prices for every product, many cupboards' worth
// of values, pending orders.
engine::SaveDocument MakeDocument(int products, int slots) {
    engine::SaveDocument doc;
    doc.SetFolder(Folder());
    doc.SetFileName("bench_save");
    doc.Add("PlayerData", "Player", "Dollars", 1234.5f);
    engine::SaveTextMap prices;
    for (int i = 0; i < products; ++i) prices[std::to_string(i)] = std::to_string(1.5 + i);
    doc.Add("PlayerData", "Player", "ProductPrices", prices);
    for (int i = 0; i < slots; ++i) {
        engine::SaveIntList list(12, i);
        doc.Add("Shelves", "Shelves", "Shelf_" + std::to_string(i), list);
        doc.Add("Cardboxes", "Cardboxes", "Cardbox_" + std::to_string(i), static_cast<float>(i));
    }
    return doc;
}
}  // namespace

static void BM_SaveFile(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const auto doc = MakeDocument(100, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(doc.SaveFile());
}
BENCHMARK(BM_SaveFile)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

static void BM_LoadFile(benchmark::State& state) {
    engine::Log::SetConsole(false);
    auto doc = MakeDocument(100, static_cast<int>(state.range(0)));
    doc.SaveFile();
    for (auto _ : state) benchmark::DoNotOptimize(doc.LoadFile());
}
BENCHMARK(BM_LoadFile)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

namespace {
// The game's own scene started as a new game with consent given, with `boxes` delivered
// boxes of goods lying on its floor.
class StoreWithBoxes {
public:
    explicit StoreWithBoxes(int boxes) {
        engine::Log::SetConsole(false);
        engine::Time::Reset();
        engine::Platform::Reset();
        const auto folder = Folder() / "store";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Platform::SetDataFolder(folder);
        engine::sdk::SdkEnvironment::SetDataFolder(folder);
        engine::Preferences::Instance().DeleteAll();
        engine::Random::Seed(7);
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
        scene_ = std::make_unique<engine::Scene>();
        scene_->LoadFromResource("Scenes/Game");
        for (int f = 0; f < 600 && !Started(); ++f) scene_->Tick(1.f / 60);
        auto* env = game::Environment::Instance();
        auto* products = game::ProductManager::Instance();
        if (!Started() || !env || !products) return;
        const int ids[] = {1, 3, 5, 8, 13, 18};
        for (int i = 0; i < boxes; ++i)
            if (const auto* pd = products->GetProductData(ids[i % 6])) env->SpawnSingleCardbox(pd);
        scene_->Tick(1.f / 60);
        ready_ = true;
    }
    ~StoreWithBoxes() {
        scene_.reset();
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = false;
    }
    bool Ready() const { return ready_; }

private:
    static bool Started() {
        const auto* gm = game::GameManager::Instance();
        return gm && gm->IsInitialized();
    }
    std::unique_ptr<engine::Scene> scene_;
    bool ready_ = false;
};
}  // namespace

// What a save costs the frame it runs in, in the game's own store with its floor boxes:
// the save a sale or a purchase asks for (Arg 0: a copy of the document handed to the save
// writer, and the writer's report of the finished file handled when the frame drains its
// queue), and the timed save (Arg 1: the same after every cupboard, floor box and order is
// gathered into the document). Only the writer's own work (making the text, writing,
// flushing) is left out: it runs on the writer's thread.
static void BM_SaveOnTheFrame(benchmark::State& state) {
    const bool timed = state.range(1) == 1;
    StoreWithBoxes store(static_cast<int>(state.range(0)));
    game::DataSaver* saver = game::DataSaver::Instance();
    game::Environment* env = game::Environment::Instance();
    if (!store.Ready() || !saver || !env) {
        state.SkipWithError("the game did not start");
        return;
    }
    // The boxes are in the document, as after the first timed save.
    env->SaveData(false);
    for (auto _ : state) {
        if (timed) {
            env->SaveData(false);
            if (auto* orders = game::OrdersManager::Instance()) orders->SaveData(false);
        }
        saver->SaveDataInBackground();
        state.PauseTiming();
        saver->WaitForSaveWriter();
        state.ResumeTiming();
        engine::MainThread::Drain();
    }
    state.SetLabel(timed ? "timed save, gathering the store" : "a sale's save");
    state.counters["boxes"] = static_cast<double>(env->GetAllCardboxes().size());
    state.counters["file KB"] = static_cast<double>(std::filesystem::file_size(engine::Platform::DataFolder() /
                                                                               game::DataSaver::saveNames[1])) /
                                1024.0;
}
BENCHMARK(BM_SaveOnTheFrame)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// A box taken into a warehouse that holds a record for each of many products, and a box
// taken out again: each looks up one record, whatever the size of the list.
static void BM_WarehouseBox(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Time::Reset();
    engine::Platform::Reset();
    const auto folder = Folder() / "warehouse";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Platform::SetDataFolder(folder);
    engine::Preferences::Instance().DeleteAll();
    engine::SaveDocument doc;
    doc.SetFolder(folder);
    doc.SetFileName("save");
    for (const char* name : {"Premium", "Checkouts", "StoreLevel", "DayNumber"})
        doc.Add("PlayerData", "Player", name, 0);
    doc.Add("PlayerData", "Player", "Dollars", 10.f);
    const int records = static_cast<int>(state.range(0));
    for (int id = 0; id < records; ++id)
        doc.Add("Warehouse", "WarehouseProducts", "Product_" + std::to_string(id),
                game::WarehouseProductDatabox(id, 12));
    doc.SaveFile();
    engine::Scene scene;
    auto* saver = scene.CreateGameObject("DataSaver")->AddComponent<game::DataSaver>();
    saver->LoadData(false);
    for (auto _ : state) {
        saver->AddWarehouseProduct(records / 2, 16);
        saver->RemoveWarehouseProduct(records / 2, 16);
    }
}
BENCHMARK(BM_WarehouseBox)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
