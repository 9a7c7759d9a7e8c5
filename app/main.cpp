// storegame: the game's runner. With no options it opens the desktop window and runs the
// scene; --screenshot renders some frames into a PNG and exits; --headless runs the same
// frame loop with no window, no sound device and a fixed frame time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/UIDraw.h"
#ifdef STOREGAME_HAS_GAME
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/save/DataSaver.h"
#include "game/ui/MainUIManager.h"
#endif

namespace {
void Usage() {
    std::puts(
        "usage: storegame [--scene NAME] [--data-dir DIR] [--seed S]\n"
        "       storegame --screenshot FILE [--frames N] [--size WxH] [--scene NAME]\n"
        "       storegame --headless [--frames N | --seconds S] [--consent] [--data-dir DIR] [--seed S]\n"
        "                 [--scene NAME]\n"
        "  --input FILE  play a recorded input script (fingers and keys) from the first frame\n"
        "  --consent  (headless) take consent as given when it was never answered");
}

struct Options {
    bool headless = false;
    long frames = -1;  // -1: the mode's default
    std::string sceneName = "Scenes/Game";
    std::string dataDir;
    std::string screenshot;
    int width = 1280, height = 720;
    float seconds = -1;
    bool consent = false;
    std::string inputScript;
};

// A recorded script drives the scene from its first frame; false when it cannot be read.
bool AttachScript(engine::Scene& scene, const Options& o) {
    if (o.inputScript.empty()) return true;
    auto script = engine::input::InputScript::LoadFile(o.inputScript);
    if (!script) return false;
    scene.System<engine::input::InputSystem>().SetScript(std::move(*script));
    return true;
}

// Saves, preferences, outside-service logs and the engine log all go to the data folder.
void SetUpDataFolder(const Options& o) {
    if (!o.dataDir.empty()) engine::Platform::SetDataFolder(o.dataDir);
    const auto folder = engine::Platform::DataFolder();
    engine::sdk::SdkEnvironment::SetDataFolder(folder);
    engine::Log::SetLogFile((folder / "storegame.log").string());
}

// What a tester needs to see of a headless run.
void PrintReport(const engine::Scene& scene, long frames) {
    std::printf("frames %ld objects %zu\n", frames, scene.ObjectCount());
#ifdef STOREGAME_HAS_GAME
    if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded()) {
        std::printf("money %.2f premium %d checkouts %d level %d day %d\n", saver->GetDollars(),
                    saver->GetPremium(), saver->GetCheckouts(), saver->GetStoreLevel() + 1, saver->GetDayNumber());
    }
    if (auto* clock = game::GameTimeManager::Instance())
        std::printf("time %.0f state %s\n", clock->CurrentTime(), game::ToString(clock->CurrentDayState()));
    if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager)
        std::printf("screen %s\n", gm->mainUIManager->CurrentScreen().c_str());
#endif
}

int RunHeadless(const Options& o) {
#ifdef STOREGAME_HAS_GAME
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
#endif
    engine::Scene scene;
    if (!scene.LoadFromResource(o.sceneName)) return 1;
    if (!AttachScript(scene, o)) return 1;
    long frames = o.frames < 0 ? 600 : o.frames;
    if (o.seconds >= 0) frames = static_cast<long>(o.seconds * 60.f + 0.5f);
    for (long f = 0; f < frames; ++f) scene.Tick(1.f / 60.f);
    PrintReport(scene, frames);
    return 0;
}

int RunWindow(const Options& o) {
    using Clock = std::chrono::steady_clock;
    const bool shot = !o.screenshot.empty();
    engine::Window::Options wo;
    wo.title = "Store";
    wo.width = o.width;
    wo.height = o.height;
    wo.resizable = !shot;
    auto window = engine::Window::Open(wo);
    if (!window) {
        std::fprintf(stderr, "cannot open the window (no display? try --headless, or xvfb-run)\n");
        return 1;
    }
    // A picture for a test should not depend on a sound card.
    if (!shot) engine::Audio::OpenMixer();
    if (engine::Time::targetFrameRate() <= 0) engine::Time::SetTargetFrameRate(60);
    engine::Renderer renderer;
    int status = 0;
    {
        engine::Scene scene;
        scene.LoadFromResource(o.sceneName);
        if (!AttachScript(scene, o)) status = 1;
        const long frames = status != 0 ? 0 : shot ? (o.frames < 0 ? 5 : std::max(1L, o.frames)) : o.frames;
        double busySeconds = 0;
        long timed = 0;
        auto last = Clock::now();
        for (long f = 0; frames < 0 || f < frames; ++f) {
            const auto start = Clock::now();
            if (!window->PollEvents(scene)) break;
            // Screenshots step a fixed frame time so the picture is the same on every machine.
            float dt = shot ? 1.f / 60.f : std::chrono::duration<float>(start - last).count();
            last = start;
            dt = std::min(dt, 0.1f);
            scene.Tick(dt);
            renderer.Render(scene, window->drawableWidth(), window->drawableHeight());
            window->BeginFrame();
            engine::ui::Draw(scene, window->width(), window->height());
            renderer.DrawOverlay(scene);
            window->EndFrame();
            if (shot && f == frames - 1) {
                const auto pixels = renderer.ReadPixels(window->drawableWidth(), window->drawableHeight());
                if (!engine::WritePng(o.screenshot, window->drawableWidth(), window->drawableHeight(), pixels)) status = 1;
            }
            window->Present();
            const auto end = Clock::now();
            // The first frame compiles shaders and uploads meshes, the screenshot frame
            // writes a file: neither says how fast a frame is.
            if (f > 0 && !(shot && f == frames - 1)) {
                busySeconds += std::chrono::duration<double>(end - start).count();
                ++timed;
            }
            if (!shot && engine::Time::targetFrameRate() > 0) {
                const auto frame = std::chrono::duration<double>(1.0 / engine::Time::targetFrameRate());
                const auto until = start + std::chrono::duration_cast<Clock::duration>(frame);
                if (until > Clock::now()) std::this_thread::sleep_until(until);
            }
        }
        const auto& s = renderer.stats();
        std::printf("frame time %.2f ms (%ld frames; %d meshes, %d outlines, %d particles, %d labels) on %s\n",
                    timed ? busySeconds * 1000.0 / static_cast<double>(timed) : 0.0, timed, s.meshes, s.outlines,
                    s.particles, s.labels, window->glRenderer().c_str());
        if (shot && status == 0) std::printf("screenshot %s\n", o.screenshot.c_str());
    }
    engine::Audio::UseRecorder();  // closes the mixer before the window goes
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = std::strtol(next().c_str(), nullptr, 10);
        else if (a == "--seed") engine::Random::Seed(static_cast<uint32_t>(std::strtoul(next().c_str(), nullptr, 10)));
        else if (a == "--data-dir") o.dataDir = next();
        else if (a == "--scene") o.sceneName = next();
        else if (a == "--screenshot") o.screenshot = next();
        else if (a == "--seconds") o.seconds = std::strtof(next().c_str(), nullptr);
        else if (a == "--consent") o.consent = true;
        else if (a == "--input") o.inputScript = next();
        else if (a == "--size") {
            const std::string v = next();
            if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, e.g. 1280x720\n");
                return 2;
            }
        }
        else if (a == "--help" || a == "-h") { Usage(); return 0; }
        else { std::fprintf(stderr, "unknown option %s\n", a.c_str()); Usage(); return 2; }
    }
    if (o.headless && !o.screenshot.empty()) {
        std::fprintf(stderr, "--screenshot needs the window; leave out --headless\n");
        return 2;
    }
    SetUpDataFolder(o);
    return o.headless ? RunHeadless(o) : RunWindow(o);
}
