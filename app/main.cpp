// storegame: the game's runner. With no options it opens the desktop window and runs the
// scene; --screenshot renders some frames into a PNG and exits; --headless runs the same
// frame loop with no window, no sound device and a fixed frame time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/UIDraw.h"
#include "app/RunReport.h"
#include "app/ScriptRunner.h"
#include "app/StoreStage.h"
#include "game/devtools/RtlTextMigrator.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"

namespace {
void Usage() {
    std::puts(
        "usage: storegame [--scene NAME] [--data-dir DIR] [--seed S] [--script FILE]\n"
        "                 [--screenshot-every N DIR]\n"
        "       storegame --migrate-rtl NAME\n"
        "       storegame --screenshot FILE [--frames N] [--size WxH] [--scene NAME] [--stage NAME]\n"
        "       storegame --headless [--frames N | --seconds S] [--consent] [--data-dir DIR] [--seed S]\n"
        "                 [--scene NAME] [--script FILE] [--time-multiplier M]\n"
        "  --consent          take consent as given when it was never answered\n"
        "  --seed S           seeds the game's draws: the same seed and script play the same day,\n"
        "                     headless or in a window\n"
        "  --script FILE      plays a script of fingers, keys and interface presses, one JSON object\n"
        "                     a line with the frame it belongs to, counted from 0:\n"
        "                       {\"frame\": 2, \"event\": \"down\", \"finger\": 0, \"x\": 640, \"y\": 360}\n"
        "                       {\"frame\": 3, \"event\": \"up\", \"finger\": 0, \"x\": 640, \"y\": 360}\n"
        "                       {\"frame\": 5, \"event\": \"key\", \"key\": \"w\", \"down\": true}\n"
        "                       {\"frame\": 9, \"event\": \"press\", \"path\": \"/UI/Canvas/ActionsScreen/EndDayButton\"}\n"
        "                       {\"frame\": 0, \"event\": \"wait\", \"screen\": \"ShopScreen\"}\n"
        "                       {\"frame\": 0, \"event\": \"wait\", \"value\": \"checkouts\", \"atLeast\": 2, \"within\": 600}\n"
        "                       {\"frame\": 0, \"event\": \"press\", \"path\": \"/UI/Canvas/GiveChangeScreen/Coin10\",\n"
        "                        \"while\": {\"value\": \"change\", \"atLeast\": 0.1}}\n"
        "                       {\"frame\": 0, \"event\": \"type\", \"value\": \"bill\", \"keys\": \"/UI/Canvas/TerminalScreen/Key\"}\n"
        "                       {\"frame\": 30, \"event\": \"quit\"}\n"
        "                     Points are pixels from the bottom-left. A press clicks the button or toggle\n"
        "                     at that object path; from its frame on it waits, frame by frame, until the button is\n"
        "                     shown and usable, and later presses wait behind it. Each press done is\n"
        "                     printed; a press never done makes the run fail.\n"
        "                     A wait holds the script, behind the presses before it, until the screen is\n"
        "                     shown or a value of the report \"is\" a text or is \"atLeast\"/\"atMost\" a\n"
        "                     number (money, premium, checkouts, level, day, time, state, screen, store,\n"
        "                     boxes, spent, shelved, focus, carrying, actions, x, z, heading, pitch,\n"
        "                     customers, queue, waiting, counter, bill, change, tutorial: the active step\n"
        "                     or \"none\", controls: look, looked, walk, walked or -); the frames of the lines after it count from the\n"
        "                     frame it was met. A wait not met \"within\" its frames (36000 unless given)\n"
        "                     fails the run (with \"orGoOn\": true the script goes on). A quit ends the run; a script with one runs up to an hour of\n"
        "                     frames unless --frames or --seconds say otherwise. A wait that is met drops\n"
        "                     the fingers and keys of its part not yet played. A press with a \"while\"\n"
        "                     presses once a frame as long as its condition holds; a type reads a value\n"
        "                     and presses the key buttons of its characters (KEYS + digit, KEYS + Dot).\n"
        "                     A press, type or wait with a \"when\" is left out when its condition\n"
        "                     does not hold as it comes due.\n"
        "  --screenshot-every N DIR  in the window, writes every Nth frame into DIR as a PNG named\n"
        "                     after its frame; the frames between are played but not drawn\n"
        "                     (a scripted window run steps the headless frame time)\n"
        "  --time-multiplier M  game seconds of the day clock per real second (the scene's own otherwise)\n"
        "  --stage NAME       sets up a moment to look at: \"shelves\" (stocked cupboards in view),\n"
        "                     \"cash\" or \"card\" (seated at the counter while a customer pays),\n"
        "                     \"customers\" (the store open with stocked cupboards, the player serving),\n"
        "                     \"services\" (the same open store, the player at the computer's services tab),\n"
        "                     \"placing\" or \"placing-blocked\" (a new shelf rack being placed in the\n"
        "                     open, or pushed into the starting fridge),\n"
        "                     \"vehicles\" (a vehicle on sale in the empty store, the player facing\n"
        "                     its buyer's place: tap the middle of the screen to talk, then press\n"
        "                     /UI/Canvas/NegotiationsScreen/AcceptButton to sell),\n"
        "                     \"cooking\" (the cooking machines at work)\n"
        "  --migrate-rtl NAME   in the scene or template NAME of the content folder (\"Scenes/Demo\"), every\n"
        "                     object with an RtlTextMigrator gets a right-to-left text in place of its text,\n"
        "                     with the same fields, and loses the migrator; the file is rewritten only when\n"
        "                     that changed something");
}

// An hour of frames: the cap of a script that quits by itself.
constexpr long kQuitScriptFrames = 216000;

struct Options {
    bool headless = false;
    long frames = -1;  // -1: the mode's default
    std::string sceneName = "Scenes/Game";
    std::string dataDir;
    std::string screenshot;
    int width = 1280, height = 720;
    float seconds = -1;
    bool consent = false;
    std::string script;
    float timeMultiplier = -1;
    std::string stage;
    long screenshotEvery = 0;
    std::string screenshotDir;
    std::string migrateRtl;
};

void ApplyOptions(const Options& o) {
    if (o.timeMultiplier > 0)
        if (auto* clock = game::GameTimeManager::Instance()) clock->_timeMultiplier = o.timeMultiplier;
}

// Saves, preferences, outside-service logs and the engine log all go to the data folder.
// False when the folder cannot hold the saves: a game played there would lose everything
// it does, so it does not start.
bool SetUpDataFolder(const Options& o) {
    if (!o.dataDir.empty()) engine::Platform::SetDataFolder(o.dataDir);
    const auto folder = engine::Platform::DataFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) || ::access(folder.c_str(), W_OK) != 0) {
        std::fprintf(stderr, "cannot keep the game's data in %s: it is not a folder that can be written to\n",
                     folder.string().c_str());
        return false;
    }
    engine::sdk::SdkEnvironment::SetDataFolder(folder);
    engine::Log::SetLogFile((folder / "storegame.log").string());
    return true;
}

// The game is closing: the exit save goes to disk now, as no further frame comes.
void QuitGame() {
    if (auto* gm = game::GameManager::Instance()) gm->OnApplicationQuit();
}

// The developers' migration of texts to right-to-left texts, on a content file.
int MigrateRtl(const std::string& name) {
    using Tarvo::Utilities::RtlTextMigrator;
    RtlTextMigrator::Outcome outcome;
    std::string error;
    if (!RtlTextMigrator::MigrateFile(name, outcome, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const auto& path : outcome.migrated) std::printf("migrated %s\n", path.c_str());
    for (const auto& path : outcome.skipped) std::printf("left alone %s: it has no text\n", path.c_str());
    if (!outcome.changed()) std::printf("%s: nothing to migrate\n", name.c_str());
    return 0;
}

// A scripted run that ends itself with a quit may run long; without one it runs the
// mode's default.
long RunLength(const Options& o, const std::optional<storegame::ScriptRunner>& script) {
    if (o.seconds >= 0) return static_cast<long>(o.seconds * 60.f + 0.5f);
    if (o.frames >= 0) return o.frames;
    return script && script->asksToQuit() ? kQuitScriptFrames : 600;
}

// Numbered so a folder listing is the order of the day.
std::string SeriesName(long frame) {
    char name[32];
    std::snprintf(name, sizeof name, "%06ld.png", frame);
    return name;
}

int RunHeadless(const Options& o) {
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
    std::optional<storegame::ScriptRunner> script;
    if (!o.script.empty() && !(script = storegame::ScriptRunner::Load(o.script))) return 2;
    engine::Scene scene;
    if (!scene.LoadFromResource(o.sceneName)) return 1;
    ApplyOptions(o);
    const long frames = RunLength(o, script);
    storegame::Spending spending;
    const storegame::VehicleSales vehicles;
    std::optional<storegame::StoreStage> stage;
    if (!o.stage.empty()) stage.emplace(o.stage);
    long f = 0;
    bool failed = false;
    for (; f < frames; ++f) {
        if (script) {
            const auto status = script->BeforeFrame(scene, f, spending);
            if (status == storegame::ScriptRunner::Status::Failed) failed = true;
            if (status != storegame::ScriptRunner::Status::Going) break;
        }
        if (stage) stage->Step(scene, f);
        scene.Tick(1.f / 60.f);
        spending.Frame();
    }
    QuitGame();
    storegame::RunReport::Print(scene, f, spending, vehicles);
    return failed || (script && !script->ReportUnplayed()) ? 1 : 0;
}

int RunWindow(const Options& o) {
    using Clock = std::chrono::steady_clock;
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
    std::optional<storegame::ScriptRunner> script;
    if (!o.script.empty() && !(script = storegame::ScriptRunner::Load(o.script))) return 2;
    const bool shot = !o.screenshot.empty();
    const bool series = o.screenshotEvery > 0;
    if (series) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshotDir, ec);
        if (ec) {
            std::fprintf(stderr, "cannot make the folder %s: %s\n", o.screenshotDir.c_str(), ec.message().c_str());
            return 2;
        }
    }
    // A scripted run steps the headless frame time, so it plays the same day as headless
    // and as fast as the machine draws; so does a picture, to be the same on every machine.
    const bool fixedStep = shot || series || script;
    engine::Window::Options wo;
    wo.title = "Store";
    wo.width = o.width;
    wo.height = o.height;
    wo.resizable = !shot && !series;
    auto window = engine::Window::Open(wo);
    if (!window) {
        std::fprintf(stderr, "cannot open the window (no display? try --headless, or xvfb-run)\n");
        return 1;
    }
    // A picture for a test should not depend on a sound card.
    if (!shot && !series) engine::Audio::OpenMixer();
    if (engine::Time::targetFrameRate() <= 0) engine::Time::SetTargetFrameRate(60);
    engine::Renderer renderer;
    int status = 0;
    {
        engine::Scene scene;
        scene.LoadFromResource(o.sceneName);
        ApplyOptions(o);
        const long frames =
            shot ? (o.frames < 0 ? 5 : std::max(1L, o.frames)) : (script ? RunLength(o, script) : o.frames);
        double busySeconds = 0;
        long timed = 0, f = 0;
        auto last = Clock::now();
        storegame::Spending spending;
        const storegame::VehicleSales vehicles;
        std::optional<storegame::StoreStage> stage;
        if (!o.stage.empty()) stage.emplace(o.stage);
        for (; frames < 0 || f < frames; ++f) {
            const auto start = Clock::now();
            if (!window->PollEvents(scene)) break;
            if (script) {
                const auto step = script->BeforeFrame(scene, f, spending);
                if (step == storegame::ScriptRunner::Status::Failed) status = 1;
                if (step != storegame::ScriptRunner::Status::Going) break;
            }
            if (stage) stage->Step(scene, f);
            float dt = fixedStep ? 1.f / 60.f : std::chrono::duration<float>(start - last).count();
            last = start;
            dt = std::min(dt, 0.1f);
            scene.Tick(dt);
            spending.Frame();
            const bool seriesShot = series && f % o.screenshotEvery == 0;
            // A series of pictures plays every frame but draws only the ones it keeps: a
            // software renderer would otherwise take minutes over a day.
            if (series && !seriesShot && !(shot && f == frames - 1)) continue;
            renderer.Render(scene, window->drawableWidth(), window->drawableHeight());
            window->BeginFrame();
            renderer.DrawOverlay(scene);
            engine::ui::Draw(scene, window->width(), window->height());
            engine::ui::DrawAdPlaceholder(window->width(), window->height());
            window->EndFrame();
            if ((shot && f == frames - 1) || seriesShot) {
                const auto pixels = renderer.ReadPixels(window->drawableWidth(), window->drawableHeight());
                const std::string file = shot && f == frames - 1
                                             ? o.screenshot
                                             : (std::filesystem::path(o.screenshotDir) / SeriesName(f)).string();
                if (!engine::WritePng(file, window->drawableWidth(), window->drawableHeight(), pixels)) status = 1;
            }
            window->Present();
            const auto end = Clock::now();
            // The first frame compiles shaders and uploads meshes, the screenshot frames
            // write files: neither says how fast a frame is.
            if (f > 0 && !(shot && f == frames - 1) && !seriesShot) {
                busySeconds += std::chrono::duration<double>(end - start).count();
                ++timed;
            }
            if (!fixedStep && engine::Time::targetFrameRate() > 0) {
                const auto frame = std::chrono::duration<double>(1.0 / engine::Time::targetFrameRate());
                const auto until = start + std::chrono::duration_cast<Clock::duration>(frame);
                if (until > Clock::now()) std::this_thread::sleep_until(until);
            }
        }
        // Closing the window, the quit event or the last frame of a picture: the game ends.
        QuitGame();
        const auto& s = renderer.stats();
        std::printf("frame time %.2f ms (%ld frames; %d meshes, %d outlines, %d particles, %d labels) on %s\n",
                    timed ? busySeconds * 1000.0 / static_cast<double>(timed) : 0.0, timed, s.meshes, s.outlines,
                    s.particles, s.labels, window->glRenderer().c_str());
        if (shot && status == 0) std::printf("screenshot %s\n", o.screenshot.c_str());
        if (script) {
            storegame::RunReport::Print(scene, f, spending, vehicles);
            if (!script->ReportUnplayed()) status = 1;
        }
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
        else if (a == "--script") o.script = next();
        else if (a == "--migrate-rtl") o.migrateRtl = next();
        else if (a == "--screenshot-every") {
            o.screenshotEvery = std::strtol(next().c_str(), nullptr, 10);
            o.screenshotDir = next();
            if (o.screenshotEvery <= 0 || o.screenshotDir.empty()) {
                std::fprintf(stderr, "--screenshot-every wants a number of frames above 0 and a folder\n");
                return 2;
            }
        } else if (a == "--stage") {
            o.stage = next();
            if (!storegame::StoreStage::IsKnown(o.stage)) {
                std::fprintf(
                    stderr,
                    "--stage wants shelves, cash, card, customers, services, placing, placing-blocked or vehicles\n");
                return 2;
            }
        } else if (a == "--time-multiplier") {
            o.timeMultiplier = std::strtof(next().c_str(), nullptr);
            if (!(o.timeMultiplier > 0)) {
                std::fprintf(stderr, "--time-multiplier wants a number above 0\n");
                return 2;
            }
        } else if (a == "--size") {
            const std::string v = next();
            if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, e.g. 1280x720\n");
                return 2;
            }
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            Usage();
            return 2;
        }
    }
    if (o.headless && (!o.screenshot.empty() || o.screenshotEvery > 0)) {
        std::fprintf(stderr, "screenshots need the window; leave out --headless\n");
        return 2;
    }
    if (!o.migrateRtl.empty()) return MigrateRtl(o.migrateRtl);
    if (!SetUpDataFolder(o)) return 2;
    return o.headless ? RunHeadless(o) : RunWindow(o);
}
