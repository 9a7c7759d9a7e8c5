// The store in the middle of a busy day: the cost of one game frame with customers
// walking, shopping and queueing, and of one full save of such a store (every cupboard,
// the boxes on the floor and the orders gathered into the document, written and flushed
// to disk).
#include <benchmark/benchmark.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/StoreStage.h"
#include "bench/BenchSummary.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/random/Random.h"
#include "engine/render/ClipAnimator.h"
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
        // As the runners play it: poses are sampled for pictures, and none is drawn here.
        engine::ClipAnimator::PoseOnlyForPictures(*scene_, true);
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
    engine::Scene& scene() { return *scene_; }

private:
    BenchFolder folder_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<storegame::StoreStage> stage_;
    long frame_ = 0;
};

long InStore(const game::ClientManager& clients) {
    const auto& shoppers = clients.ShoppingClients();
    return std::count_if(shoppers.begin(), shoppers.end(), [](const auto& c) { return bool(c); });
}

// The customer director let in up to `wanted` shoppers at once, with no wait between them,
// and the frames played until that many are in (or the goods run out), then past the
// doorway rush. The seed and the frames are fixed, so every run measures the same visits.
game::ClientManager* FillStore(BusyStore& store, int wanted) {
    game::ClientManager* clients = game::ClientManager::Instance();
    if (!clients) return nullptr;
    clients->maxClients = wanted;
    clients->baseClientsSpawnTime = 0;
    clients->randomClientsSpawnTime = 0.05f;
    for (int f = 0; f < 6000 && InStore(*clients) < wanted; ++f) store.Frame();
    for (int f = 0; f < 120; ++f) store.Frame();
    return clients;
}

constexpr int kMeasuredFrames = 600;  // ten seconds of the day

// A measured frame, apart from the filling ones so a profiler can take these alone:
// valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' bench_day --benchmark_filter=...
[[gnu::noinline]] void MeasuredFrame(BusyStore& store) { store.Frame(); }

}  // namespace

// One frame of the game's own store in the middle of a busy day: the store open with
// stocked cupboards, the player serving at the counters (the "customers" stage), and the
// customer director let in up to the given number at once. Rendering is left out.
// "per_customer" is the frame's time shared out over the shoppers in the store.
static void BM_BusyDayFrame(benchmark::State& state) {
    BusyStore store("customers");
    game::ClientManager* clients = FillStore(store, static_cast<int>(state.range(0)));
    if (!clients) {
        state.SkipWithError("the game did not start");
        return;
    }
    double customerFrames = 0;
    for (auto _ : state) {
        MeasuredFrame(store);
        customerFrames += static_cast<double>(InStore(*clients));
    }
    state.counters["customers"] = customerFrames / static_cast<double>(state.iterations());
    state.counters["per_customer"] =
        benchmark::Counter(customerFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusyDayFrame)->Arg(50)->Arg(200)->Arg(400)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

namespace {

double ThreadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Detour's crowd on its own, on the same mesh and with the same agents as the game's in
// the same frame: just before the engine moves the agents, the game's crowd is copied
// into this one (untimed) and this one takes the frame's step (timed). Its result is
// thrown away; the game goes on with its own.
class RawCrowd {
public:
    ~RawCrowd() { dtFreeCrowd(crowd_); }

    double Step(const dtCrowd& game, float dt) {
        if (!Mirror(game)) return 0;
        const double start = ThreadSeconds();
        crowd_->update(dt, nullptr);
        return ThreadSeconds() - start;
    }

private:
    bool Mirror(const dtCrowd& game) {
        const dtNavMesh* mesh = game.getNavMeshQuery() ? game.getNavMeshQuery()->getAttachedNavMesh() : nullptr;
        if (!mesh) return false;
        if (!crowd_ || mesh_ != mesh || crowd_->getAgentCount() != game.getAgentCount()) {
            dtFreeCrowd(crowd_);
            crowd_ = dtAllocCrowd();
            mesh_ = mesh;
            // The game's crowd made its proximity grid's cells three times its largest radius.
            if (!crowd_->init(game.getAgentCount(), game.getGrid()->getCellSize() / 3.f, const_cast<dtNavMesh*>(mesh)))
                return false;
            crowd_->setObstacleAvoidanceParams(0, game.getObstacleAvoidanceParams(0));
            *crowd_->getEditableFilter(0) = *game.getFilter(0);
        }
        for (int i = 0; i < game.getAgentCount(); ++i) {
            // Detour reads its agents through a non-const call; nothing here writes to them.
            const dtCrowdAgent& from = *const_cast<dtCrowd&>(game).getAgent(i);
            dtCrowdAgent* to = crowd_->getEditableAgent(i);
            if (from.active != to->active) {
                if (from.active) crowd_->addAgent(from.npos, &from.params);
                else crowd_->removeAgent(i);
            }
            if (!from.active) continue;
            to->state = from.state;
            to->partial = from.partial;
            to->corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
            to->corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(), from.corridor.getPathCount());
            // Plain arrays of segments and polygons, kept uncopyable by Detour's style only.
            std::memcpy(static_cast<void*>(&to->boundary), &from.boundary, sizeof(dtLocalBoundary));
            to->topologyOptTime = from.topologyOptTime;
            std::copy(std::begin(from.neis), std::end(from.neis), std::begin(to->neis));
            to->nneis = from.nneis;
            to->desiredSpeed = from.desiredSpeed;
            dtVcopy(to->npos, from.npos);
            dtVcopy(to->disp, from.disp);
            dtVcopy(to->dvel, from.dvel);
            dtVcopy(to->nvel, from.nvel);
            dtVcopy(to->vel, from.vel);
            to->params = from.params;
            std::copy(std::begin(from.cornerVerts), std::end(from.cornerVerts), std::begin(to->cornerVerts));
            std::copy(std::begin(from.cornerFlags), std::end(from.cornerFlags), std::begin(to->cornerFlags));
            std::copy(std::begin(from.cornerPolys), std::end(from.cornerPolys), std::begin(to->cornerPolys));
            to->ncorners = from.ncorners;
            to->targetState = from.targetState;
            to->targetRef = from.targetRef;
            dtVcopy(to->targetPos, from.targetPos);
            to->targetPathqRef = DT_PATHQ_INVALID;
            to->targetReplan = from.targetReplan;
            to->targetReplanTime = from.targetReplanTime;
        }
        return true;
    }

    dtCrowd* crowd_ = nullptr;
    const dtNavMesh* mesh_ = nullptr;
};

// Brackets the engine's agent update (the navigation system runs at order 50 after the
// routines) and runs the raw crowd just before it.
struct AgentTimes {
    double engine = 0, raw = 0, started = 0;
    bool measuring = false;
    RawCrowd rawCrowd;
};

class BeforeAgents : public engine::SceneSystem {
public:
    explicit BeforeAgents(engine::Scene&) {}
    AgentTimes* times = nullptr;
    int Order() const override { return 49; }
    void OnAfterRoutines(engine::Scene& scene, float dt) override {
        if (!times || !times->measuring) return;
        if (const dtCrowd* game = scene.System<engine::NavMeshSystem>().crowd(); game && dt > 0)
            times->raw += times->rawCrowd.Step(*game, dt);
        times->started = ThreadSeconds();
    }
};

class AfterAgents : public engine::SceneSystem {
public:
    explicit AfterAgents(engine::Scene&) {}
    AgentTimes* times = nullptr;
    int Order() const override { return 51; }
    void OnAfterRoutines(engine::Scene&, float) override {
        if (times && times->measuring) times->engine += ThreadSeconds() - times->started;
    }
};

}  // namespace

// The engine's agent update in the busy day's frames (the whole of it: parameters, the
// crowd's step, arrivals and the transforms written back) beside Detour's own crowd update
// for the same agents on the same mesh in the same frames. The time is the whole frame's.
static void BM_BusyDayAgents(benchmark::State& state) {
    BusyStore store("customers");
    game::ClientManager* clients = FillStore(store, static_cast<int>(state.range(0)));
    if (!clients) {
        state.SkipWithError("the game did not start");
        return;
    }
    AgentTimes times;
    store.scene().System<BeforeAgents>().times = &times;
    store.scene().System<AfterAgents>().times = &times;
    times.measuring = true;
    for (auto _ : state) MeasuredFrame(store);
    times.measuring = false;
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1e3 * times.engine / frames;
    state.counters["raw_detour_ms"] = 1e3 * times.raw / frames;
    state.counters["ratio"] = times.raw > 0 ? times.engine / times.raw : 0;
}
BENCHMARK(BM_BusyDayAgents)->Arg(200)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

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

// The runs, then each target's figure beside its baseline.
int main(int argc, char** argv) {
    bench::KeepingReporter report;
    if (!bench::RunInto(argc, argv, report)) return 1;
    if (const auto* f = report.Find("BM_BusyDayFrame/200/iterations:600"))
        bench::Verdict("logic tick, game scene, 200 customers", 1e3 * f->cpuSeconds, "ms", 1.0);
    double least = 0, most = 0;
    for (const char* n : {"50", "200", "400"}) {
        const double per = report.Counter(std::string("BM_BusyDayFrame/") + n + "/iterations:600", "per_customer");
        if (per <= 0) continue;
        std::printf("%-58s %10.3f us (%.0f customers)\n", (std::string("  per customer, ") + n + " wanted").c_str(),
                    1e6 * per, report.Counter(std::string("BM_BusyDayFrame/") + n + "/iterations:600", "customers"));
        least = least == 0 ? per : std::min(least, per);
        most = std::max(most, per);
    }
    if (least > 0) bench::Verdict("cost per customer, most over least (50 to 400)", most / least, "x", 1.5);
    if (const auto* f = report.Find("BM_BusyDayAgents/200/iterations:600")) {
        std::printf("%-58s %10.3f ms\n", "  engine agent update, 200 customers", f->counters.at("engine_ms"));
        std::printf("%-58s %10.3f ms\n", "  raw dtCrowd::update, same mesh, agents and frames",
                    f->counters.at("raw_detour_ms"));
        bench::Verdict("agent update over raw dtCrowd::update", f->counters.at("ratio"), "x", 1.2);
    }
    return 0;
}
