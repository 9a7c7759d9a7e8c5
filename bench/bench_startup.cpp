// Start-up of the game to its first frame, as a player starts it: the runner's own process
// (headless, a new game, consent given), from its launch to its exit after one frame, the
// wall-clock time. Once with the content as it is, where the game scene's navigation mesh
// is kept baked, and once with a copy of the content without that file, so the start
// builds the mesh itself, as it did before one was kept.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSummary.h"
#include "engine/platform/Resources.h"

extern char** environ;

namespace {

struct Folder {
    std::filesystem::path path;
    explicit Folder(const char* what) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("storegame-") + what + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// One start of the runner with the content folder given; its wall-clock seconds, or a
// negative number when it did not end well.
double StartOnce(const std::filesystem::path& content) {
    Folder data("bench-start");
    const std::string contentVar = "STOREGAME_CONTENT=" + content.string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("STOREGAME_CONTENT=", 0) != 0) env.emplace_back(*e);
    env.push_back(contentVar);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = STOREGAME_BINARY, headless = "--headless", frames = "--frames", one = "1",
                consent = "--consent", dataDir = "--data-dir", dir = data.path.string();
    char* argv[] = {binary.data(),  headless.data(), frames.data(), one.data(),
                    consent.data(), dataDir.data(),  dir.data(),    nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_StartUp(benchmark::State& state, bool baked) {
    Folder copy("bench-content");
    std::filesystem::path content = engine::Resources::Root();
    if (!baked) {
        std::filesystem::copy(content, copy.path / "content", std::filesystem::copy_options::recursive);
        content = copy.path / "content";
        std::filesystem::remove(content / "Scenes" / "Game.navmesh");
    } else if (!std::filesystem::exists(content / "Scenes" / "Game.navmesh")) {
        state.SkipWithError("the content keeps no baked mesh for the game scene");
        return;
    }
    for (auto _ : state) {
        const double s = StartOnce(content);
        if (s < 0) {
            state.SkipWithError("the game did not start and end well");
            return;
        }
        state.SetIterationTime(s);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartUp, baked_mesh, true)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, mesh_built_at_start, false)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::KeepingReporter report;
    if (!bench::RunInto(argc, argv, report)) return 1;
    const auto* baked = report.Find("BM_StartUp/baked_mesh/iterations:10/manual_time");
    const auto* built = report.Find("BM_StartUp/mesh_built_at_start/iterations:10/manual_time");
    if (built) std::printf("%-58s %10.3f s\n", "  start-up, the mesh built at start", built->realSeconds);
    if (baked) bench::Verdict("start-up to the first frame, the baked mesh", baked->realSeconds, "s", 0.5);
    return 0;
}
