// Save and load of a store-sized document: what a forced save costs the frame it runs in.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SaveDocument.h"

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

BENCHMARK_MAIN();
