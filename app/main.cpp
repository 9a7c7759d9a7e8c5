// storegame: the game's runner. With no options it opens the desktop window and runs the
// scene; --screenshot renders some frames into a PNG and exits; --headless runs the same
// frame loop with no window, no sound device and a fixed frame time.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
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
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/platform/Resources.h"
#include "engine/random/Random.h"
#include "engine/render/ClipAnimator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/UIDraw.h"
#include "app/InputStepHook.h"
#include "app/RunReport.h"
#include "app/ScriptRunner.h"
#include "app/StoreStage.h"
#include "game/devtools/RtlTextMigrator.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"

namespace {
// The numbers quoted here are typed by hand and must follow the code: 10000000 is kMaxFrames,
// 166666 is kMaxFrames / 60, 600 is RunLength's fallback and 5 is RunWindow's count for a single
// picture.
void Usage() {
    std::puts(
        "usage: storegame [--scene NAME] [--data-dir DIR] [--seed S] [--script FILE]\n"
        "                 [--screenshot-every N DIR]\n"
        "       storegame --migrate-rtl NAME\n"
        "       storegame --bake-navmesh [--scene NAME]\n"
        "       storegame --screenshot FILE [--frames N] [--size WxH] [--scene NAME] [--stage NAME]\n"
        "       storegame --headless [--frames N | --seconds S] [--consent] [--data-dir DIR] [--seed S]\n"
        "                 [--scene NAME] [--script FILE] [--time-multiplier M] [--stage NAME] [--count-writes]\n"
        "       storegame --help\n"
        "  With no options the game opens in a window. W A S D walk; the mouse is a finger: drag on\n"
        "  the right half of the window to look around (on the left half to walk), click to use what\n"
        "  the aim points at and to press buttons, hold the click for a long press.\n"
        "  --headless         runs the game with no window and no sound at a fixed 1/60 s frame, then\n"
        "                     prints a report of the store (money, day, queues, shelves, screen, ...)\n"
        "  --frames N         plays N frames (0 to 10000000): 600 headless, 5 for a screenshot, and\n"
        "                     until the window is closed otherwise\n"
        "  --seconds S        plays S seconds of frames (0 to 166666), in place of --frames\n"
        "  --scene NAME       the scene of the content folder to load (Scenes/Game); a scene that is\n"
        "                     not there ends the run with an error\n"
        "  --data-dir DIR     keeps saves, preferences and logs in DIR (a folder that can be written)\n"
        "  --screenshot FILE  renders the frames in the window and writes the last one to FILE (PNG)\n"
        "  --size WxH         the window's size in pixels (1280x720; 720x1280 for portrait)\n"
        "  --consent          take consent as given when it was never answered\n"
        "  --count-writes     ends the report with what the run wrote to disk: the saves, every\n"
        "                     durable file and every flush to disk\n"
        "  --seed S           seeds the game's draws (0 to 4294967295): the same seed and script\n"
        "                     play the same day, headless or in a window\n"
        "  --script FILE      plays a script of fingers, keys and interface taps, one JSON object\n"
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
        "                     Points are pixels from the bottom-left. A press taps the middle of the\n"
        "                     button or toggle at that object path, as a finger does; from its frame on it\n"
        "                     waits, frame by frame, until the button is shown, usable and not covered, and\n"
        "                     later presses wait behind it. Each press done is printed; a press not done\n"
        "                     \"within\" its frames (36000 unless given) fails the run, naming its path.\n"
        "                     A wait holds the script, behind the presses before it, until the screen is\n"
        "                     shown or a value of the report \"is\" a text or is \"atLeast\"/\"atMost\" a\n"
        "                     number (money, premium, checkouts, level, day, time, state, screen, store,\n"
        "                     boxes, spent, shelved, focus, carrying, actions, x, z, heading, pitch,\n"
        "                     customers, queue, waiting, counter, bill, change, tutorial: the active step\n"
        "                     or \"none\", controls: look, looked, walk, walked or -, lamp: off or blinking); the frames of the lines after it count from the\n"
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
        "  --stage NAME       sets up a moment to look at (with --consent on a first run, or the consent\n"
        "                     screen covers it): \"shelves\" (stocked cupboards in view),\n"
        "                     \"cash\" or \"card\" (seated at the counter while a customer pays),\n"
        "                     \"customers\" (the store open with stocked cupboards, the player serving),\n"
        "                     \"services\" (the same open store, the player at the computer's services tab),\n"
        "                     \"placing\" or \"placing-blocked\" (a new shelf rack being placed in the\n"
        "                     open, or pushed into the starting fridge),\n"
        "                     \"vehicles\" (a vehicle on sale in the empty store, the player facing\n"
        "                     its buyer's place: tap the middle of the screen to talk, then press\n"
        "                     /UI/Canvas/NegotiationsScreen/AcceptButton to sell),\n"
        "                     \"cooking\" (the cooking machines at work),\n"
        "                     \"gym\" (with --scene Scenes/Gym: two customers sent to train),\n"
        "                     \"forecourt\" (the fuel station's pumps on, as a test starts them),\n"
        "                     \"workshop\" (the open workshop, one vehicle raised for its repair)\n"
        "  --help             prints this (-h too)\n"
        "  --bake-navmesh     starts a new game of the scene headless and keeps the navigation mesh its\n"
        "                     start builds in the content folder, where its surface's bakedMesh names it:\n"
        "                     later starts of the same store take it instead of building it\n"
        "  --migrate-rtl NAME   in the scene or template NAME of the content folder (\"Scenes/Demo\"), every\n"
        "                     object with an RtlTextMigrator gets a right-to-left text in place of its text,\n"
        "                     with the same fields, and loses the migrator; the file is rewritten only when\n"
        "                     that changed something");
}

// An hour of frames: the cap of a script that quits by itself.
constexpr long kQuitScriptFrames = 216000;
// The longest run asked for: about two days of frames, so every run ends.
constexpr long long kMaxFrames = 10000000;

// All of the text as a whole number within [lo, hi]; none otherwise.
std::optional<long long> WholeNumber(const std::string& text, long long lo, long long hi) {
    // from_chars takes no leading space or plus sign and reports overflow through ec.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr != end refuses trailing characters: "12x" reads as 12 but stops at the x, so the result
    // is none. An empty text fails through ec.
    if (ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
    return value;
}

// All of the text as a finite number within [lo, hi]; none otherwise.
std::optional<double> Number(const std::string& text, double lo, double hi) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan". The isfinite test is needed for nan, which would pass
    // both range comparisons because each of them is false for it.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < lo || value > hi) return std::nullopt;
    return value;
}

// What the command line asked for. An empty text or a negative number means the option was not
// given, so the run functions can tell that apart from a given 0.
struct Options {
    bool headless = false;
    long frames = -1;  // -1: the mode's default
    std::string sceneName = "Scenes/Game";
    std::string dataDir;
    std::string screenshot;
    int width = 1280, height = 720;
    // Below 0 means not given; RunLength takes 0 as a real answer, a run of no frames.
    float seconds = -1;
    bool consent = false;
    std::string script;
    // Stays at -1 unless given, which leaves the scene's own clock speed alone.
    float timeMultiplier = -1;
    std::string stage;
    // 0 means no series. The parser accepts 1 and up, so the modulo in RunWindow has no zero
    // divisor once a series is on.
    long screenshotEvery = 0;
    std::string screenshotDir;
    std::string migrateRtl;
    bool countWrites = false;
    bool bakeNavMesh = false;
};

// Both runs call this after loading the scene, so that the clock can be found. With no clock the
// option has no effect.
void ApplyOptions(const Options& o) {
    if (o.timeMultiplier > 0)
        if (auto* clock = game::GameTimeManager::Instance()) clock->_timeMultiplier = o.timeMultiplier;
}

// Saves, preferences, outside-service logs and the engine log all go to the data folder.
// False when the folder cannot hold the saves: a game played there would lose everything
// it does, so it does not start.
bool SetUpDataFolder(const Options& o) {
    // Comes before DataFolder() is read, so that the folder checked below is the one asked for.
    if (!o.dataDir.empty()) engine::Platform::SetDataFolder(o.dataDir);
    const auto folder = engine::Platform::DataFolder();
    std::error_code ec;
    // The error_code form does not throw: a path that is missing or cannot be examined counts as
    // no directory. The folder is not created here, so it has to exist already.
    if (!std::filesystem::is_directory(folder, ec) || ::access(folder.c_str(), W_OK) != 0) {
        std::fprintf(stderr, "cannot keep the game's data in %s: it is not a folder that can be written to\n",
                     folder.string().c_str());
        return false;
    }
    // The logs are pointed at the folder only once it has passed the check, so a refused folder
    // gets no log file from here.
    engine::sdk::SdkEnvironment::SetDataFolder(folder);
    engine::Log::SetLogFile((folder / "storegame.log").string());
    return true;
}

// The game is closing: the exit save goes to disk now, as no further frame comes.
void QuitGame() {
    // Both runs call this after their last frame and before the report, so what the exit save
    // writes is on disk before PrintDiskWrites is called. Without a game manager it does nothing.
    if (auto* gm = game::GameManager::Instance()) gm->OnApplicationQuit();
}

// The developers' migration of texts to right-to-left texts, on a content file.
int MigrateRtl(const std::string& name) {
    using Tarvo::Utilities::RtlTextMigrator;
    RtlTextMigrator::Outcome outcome;
    std::string error;
    // On failure the reason comes back in error and the exit status is 1. A file in which nothing
    // needed changing still counts as success, with status 0.
    if (!RtlTextMigrator::MigrateFile(name, outcome, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const auto& path : outcome.migrated) std::printf("migrated %s\n", path.c_str());
    for (const auto& path : outcome.skipped) std::printf("left alone %s: it has no text\n", path.c_str());
    if (!outcome.changed()) std::printf("%s: nothing to migrate\n", name.c_str());
    return 0;
}

// A new game in a folder of its own, played until its start has built the navigation mesh,
// which then goes where the scene's surface looks for it.
int BakeNavMesh(Options o) {
    // mkdtemp overwrites the six X's in this string's own buffer, so afterwards folder holds the
    // real name and serves both as the data folder and for the removal at the end.
    std::string folder = (std::filesystem::temp_directory_path() / "storegame-bake-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::fprintf(stderr, "cannot make a folder for the new game\n");
        return 2;
    }
    // The options came by value, so this replaces any --data-dir for the bake alone. An empty
    // folder has no save to load, which makes the start a new game.
    o.dataDir = folder;
    // Counts as failed until the mesh is written; every other way through the block leaves 1.
    int status = 1;
    if (SetUpDataFolder(o)) {
        // The new folder holds no answer to the consent question and nobody is there to give one,
        // so it is taken as given. It is set before the scene loads.
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
        engine::Scene scene;
        if (scene.LoadFromResource(o.sceneName)) {
            // At most 600 frames of 1/60 s, ten seconds of game time. The loop ends early after
            // the first tick that leaves the game manager initialized; if that does not happen,
            // the checks below still run on whatever was built.
            for (int f = 0; f < 600; ++f) {
                scene.Tick(1.f / 60.f);
                if (auto* gm = game::GameManager::Instance(); gm && gm->IsInitialized()) break;
            }
            auto& nav = scene.System<engine::NavMeshSystem>();
            // Surfaces that name no baked mesh are passed over. If several name one, the last one
            // found is used, as the loop does not stop at a match.
            const engine::NavMeshSurface* surface = nullptr;
            for (const auto* s : scene.FindObjectsOfType<engine::NavMeshSurface>())
                if (!s->bakedMesh.empty()) surface = s;
            if (!surface) {
                std::fprintf(stderr, "no navigation surface of %s names a baked mesh\n", o.sceneName.c_str());
            } else if (!nav.HasNavMesh()) {
                std::fprintf(stderr, "the start of %s built no navigation mesh\n", o.sceneName.c_str());
            } else {
                // The surface's name for the mesh is taken relative to the content folder, so the
                // bake writes into the content and not into the temporary folder.
                const auto path = engine::Resources::Root() / surface->bakedMesh;
                if (nav.WriteBakedMesh(path)) {
                    // The cast matches the hash to %llx, whatever integer type it has.
                    std::printf("baked %s (%d polygons, input %016llx)\n", path.string().c_str(), nav.PolygonCount(),
                                static_cast<unsigned long long>(nav.MeshInputHash()));
                    status = 0;
                }
            }
        }
    }
    // The scene was local to the block above, so it is already destroyed when its folder goes. A
    // failed removal is ignored and does not change the status.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}

// A scripted run that ends itself with a quit may run long; without one it runs the
// mode's default.
long RunLength(const Options& o, const std::optional<storegame::ScriptRunner>& script) {
    // Seconds win over frames when both are given. Adding a half rounds to the nearest frame: 0.01
    // s gives 0.6 + 0.5 = 1.1, so one frame, where plain truncation would give none.
    if (o.seconds >= 0) return static_cast<long>(o.seconds * 60.f + 0.5f);
    if (o.frames >= 0) return o.frames;
    // The script is optional and is tested before it is asked. Without a quit of its own it gets
    // the same 600 frames as a run with no script.
    return script && script->asksToQuit() ? kQuitScriptFrames : 600;
}

// The stage acts in each frame's input step, as a player's taps do.
void StageInFrame(engine::Scene& scene, storegame::StoreStage& stage, const long& frame) {
    // Everything is captured by reference. The frame must be the loop's own counter, as a copy
    // would stay at its first value and the stage would not move on; the stage and the counter
    // must live as long as the scene is ticked.
    scene.System<storegame::InputStepHook>().action = [&scene, &stage, &frame] { stage.Step(scene, frame); };
}

// Numbered so a folder listing is the order of the day.
std::string SeriesName(long frame) {
    char name[32];
    // Zeros pad the number to six digits, so frame 30 becomes 000030.png and names sort as text up
    // to frame 999999. The buffer has room for any long with the ending.
    std::snprintf(name, sizeof name, "%06ld.png", frame);
    return name;
}

int RunHeadless(const Options& o) {
    // Set before the scene loads, so that the game's start already finds the choice made.
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
    std::optional<storegame::ScriptRunner> script;
    // The assignment inside the condition keeps the loaded script and tests it at once. A script
    // that does not load ends the run with 2 before any scene is loaded.
    if (!o.script.empty() && !(script = storegame::ScriptRunner::Load(o.script))) return 2;
    engine::Scene scene;
    if (!scene.LoadFromResource(o.sceneName)) return 1;
    engine::ClipAnimator::PoseOnlyForPictures(scene, true);
    ApplyOptions(o);
    const long frames = RunLength(o, script);
    // Shared between the script, which gets it before each frame, and the report at the end;
    // Frame() is called once after every tick.
    storegame::Spending spending;
    // Made before the first frame and handed to the report after the last, so it spans the whole
    // loop.
    const storegame::VehicleSales vehicles;
    std::optional<storegame::StoreStage> stage;
    // Declared outside the loop because the stage's hook refers to it and the report needs the
    // number of frames played.
    long f = 0;
    // emplace returns a reference to the stage inside the optional, which stays in place until
    // this function returns.
    if (!o.stage.empty()) StageInFrame(scene, stage.emplace(o.stage), f);
    bool failed = false;
    for (; f < frames; ++f) {
        if (script) {
            // The script acts before the tick, so its input belongs to the frame about to be
            // played.
            const auto status = script->BeforeFrame(scene, f, spending);
            if (status == storegame::ScriptRunner::Status::Failed) failed = true;
            // Leaves before the tick and before f grows: a script that ends at f = 30 has played
            // frames 0 to 29, and the report is given 30. A failed script still goes on to the
            // exit save and the report.
            if (status != storegame::ScriptRunner::Status::Going) break;
        }
        scene.Tick(1.f / 60.f);
        spending.Frame();
    }
    QuitGame();
    storegame::RunReport::Print(scene, f, spending, vehicles);
    if (o.countWrites) storegame::RunReport::PrintDiskWrites();
    // The condition groups as (failed || unplayed) ? 1 : 0. After a failure ReportUnplayed is not
    // called, because || stops at the first true operand.
    return failed || (script && !script->ReportUnplayed()) ? 1 : 0;
}

int RunWindow(const Options& o) {
    using Clock = std::chrono::steady_clock;
    // As in the headless run, this has to be set before the scene loads.
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
    std::optional<storegame::ScriptRunner> script;
    if (!o.script.empty() && !(script = storegame::ScriptRunner::Load(o.script))) return 2;
    const bool shot = !o.screenshot.empty();
    const bool series = o.screenshotEvery > 0;
    if (series) {
        std::error_code ec;
        // Makes missing parent folders too, and a folder that already exists is no error. Doing it
        // before the window opens means a bad path fails before anything is played.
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
    // Pictures are read at the drawable size of their moment, so a resize halfway would give a
    // series pictures of different sizes.
    wo.resizable = !shot && !series;
    // A scene that is not there would leave an empty window open, or a blank picture.
    if (!engine::Resources::LoadJson(o.sceneName)) {
        engine::Log::Error("scene {} not found", o.sceneName);
        return 1;
    }
    // An empty result means that no window could be had, which is reported here and ends the run
    // with 1.
    auto window = engine::Window::Open(wo);
    if (!window) {
        std::fprintf(stderr, "cannot open the window (no display? try --headless, or xvfb-run)\n");
        return 1;
    }
    // A picture for a test should not depend on a sound card.
    if (!shot && !series) engine::Audio::OpenMixer();
    // A positive target set earlier is kept. The fallback of 60 gives the sleep at the end of the
    // loop a rate to work with.
    if (engine::Time::targetFrameRate() <= 0) engine::Time::SetTargetFrameRate(60);
    // Made after the window and, as locals are destroyed in reverse order, gone before it: shaders
    // and meshes on the graphics card need the window's context.
    engine::Renderer renderer;
    int status = 0;
    {
        // The inner block ends the scene's life while the renderer and the window still exist, and
        // before the mixer is closed below.
        engine::Scene scene;
        scene.LoadFromResource(o.sceneName);
        engine::ClipAnimator::PoseOnlyForPictures(scene, true);
        ApplyOptions(o);
        // A picture plays at least one frame, so --frames 0 still has a last frame to write;
        // ungiven it plays 5. A script takes its length from RunLength. Otherwise a negative count
        // stays as it is and means no limit.
        const long frames =
            shot ? (o.frames < 0 ? 5 : std::max(1L, o.frames)) : (script ? RunLength(o, script) : o.frames);
        double busySeconds = 0;
        long timed = 0, f = 0;
        auto last = Clock::now();
        storegame::Spending spending;
        const storegame::VehicleSales vehicles;
        std::optional<storegame::StoreStage> stage;
        // f is declared above, so the stage reads the counter that the loop advances.
        if (!o.stage.empty()) StageInFrame(scene, stage.emplace(o.stage), f);
        for (; frames < 0 || f < frames; ++f) {
            const auto start = Clock::now();
            // Polling comes before the script, so the window's own input reaches the scene first.
            // A false result ends the loop with this frame unplayed.
            if (!window->PollEvents(scene)) break;
            if (script) {
                const auto step = script->BeforeFrame(scene, f, spending);
                // A failure sets the exit status and also leaves the loop, as does any other
                // status but Going; the exit save and the report still follow.
                if (step == storegame::ScriptRunner::Status::Failed) status = 1;
                if (step != storegame::ScriptRunner::Status::Going) break;
            }
            // In free play the step is the time from the start of the last frame to the start of
            // this one, so it includes drawing and the sleep.
            float dt = fixedStep ? 1.f / 60.f : std::chrono::duration<float>(start - last).count();
            last = start;
            // After a stall the game moves on by a tenth of a second at most: a pause of 2 s gives
            // a step of 0.1 and not one jump of 2 s.
            dt = std::min(dt, 0.1f);
            scene.Tick(dt);
            spending.Frame();
            // Frame 0 is always part of a series: with N = 30 the frames kept are 0, 30, 60 and so
            // on. On the others the continue below skips drawing, timing and presenting, but the
            // tick has already been done.
            const bool seriesShot = series && f % o.screenshotEvery == 0;
            // A series of pictures plays every frame but draws only the ones it keeps: a
            // software renderer would otherwise take minutes over a day.
            if (series && !seriesShot && !(shot && f == frames - 1)) continue;
            // The scene is drawn at the drawable size in pixels, while the interface below is
            // given the window's size. The two can differ on high-density screens, so they must
            // not be swapped.
            renderer.Render(scene, window->drawableWidth(), window->drawableHeight());
            window->BeginFrame();
            renderer.DrawOverlay(scene);
            engine::ui::Draw(scene, window->width(), window->height());
            engine::ui::DrawAdPlaceholder(window->width(), window->height());
            window->EndFrame();
            if ((shot && f == frames - 1) || seriesShot) {
                // Read before Present, because the contents of the back buffer are not guaranteed
                // once the buffers have been swapped.
                const auto pixels = renderer.ReadPixels(window->drawableWidth(), window->drawableHeight());
                // A frame that is both the last one and due for the series is written once, under
                // the --screenshot name.
                const std::string file = shot && f == frames - 1
                                             ? o.screenshot
                                             : (std::filesystem::path(o.screenshotDir) / SeriesName(f)).string();
                // A picture that cannot be written makes the exit status 1, but the run plays on.
                if (!engine::WritePng(file, window->drawableWidth(), window->drawableHeight(), pixels)) status = 1;
            }
            window->Present();
            const auto end = Clock::now();
            // The first frame compiles shaders and uploads meshes, the screenshot frames
            // write files: neither says how fast a frame is.
            if (f > 0 && !(shot && f == frames - 1) && !seriesShot) {
                // Measured from before the polling until after Present, so the script, the tick
                // and the drawing count and the sleep below does not.
                busySeconds += std::chrono::duration<double>(end - start).count();
                ++timed;
            }
            if (!fixedStep && engine::Time::targetFrameRate() > 0) {
                // The target is read anew every frame, so a change made by the game takes effect
                // at once. At 60 a frame lasts about 16.7 ms: one that was busy for 5 ms sleeps
                // for about 11.7 more.
                const auto frame = std::chrono::duration<double>(1.0 / engine::Time::targetFrameRate());
                // The cast is needed because the clock counts in whole ticks and the frame length
                // is a double. A late frame does not sleep, and the next is paced from its own
                // start, so lost time is not caught up.
                const auto until = start + std::chrono::duration_cast<Clock::duration>(frame);
                if (until > Clock::now()) std::this_thread::sleep_until(until);
            }
        }
        // Closing the window, the quit event or the last frame of a picture: the game ends.
        QuitGame();
        const auto& s = renderer.stats();
        // With no frame timed, as in a one-frame picture, 0 is printed instead of dividing by
        // zero.
        std::printf("frame time %.2f ms (%ld frames; %d meshes, %d outlines, %d particles, %d labels) on %s\n",
                    timed ? busySeconds * 1000.0 / static_cast<double>(timed) : 0.0, timed, s.meshes, s.outlines,
                    s.particles, s.labels, window->glRenderer().c_str());
        if (shot && status == 0) std::printf("screenshot %s\n", o.screenshot.c_str());
        // Only a scripted window run prints the report. Here ReportUnplayed is called even when
        // the script has failed already, so its leftovers are checked either way.
        if (script) {
            storegame::RunReport::Print(scene, f, spending, vehicles);
            if (o.countWrites) storegame::RunReport::PrintDiskWrites();
            if (!script->ReportUnplayed()) status = 1;
        }
    }
    engine::Audio::UseRecorder();  // closes the mixer before the window goes
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    // Filled in one pass over the arguments, so an option given twice keeps its last value.
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read a value as
        // an option. Whatever stands there is taken, even if it begins with dashes. It exits by
        // itself when nothing follows, so callers need no check.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // A number that does not read, or is out of range, is refused rather than taken as 0
        // or wrapped: a run on a number nobody gave measures nothing.
        auto whole = [&](long long lo, long long hi) {
            const std::string v = next();
            // Returns only a number within the range, so the casts at the call sites lose nothing:
            // a seed, for one, is held to what 32 bits can carry.
            const auto n = WholeNumber(v, lo, hi);
            if (!n) {
                std::fprintf(stderr, "%s wants a whole number from %lld to %lld, not \"%s\"\n", a.c_str(), lo, hi,
                             v.c_str());
                std::exit(2);
            }
            return *n;
        };
        // Most options are only stored here and acted on after the loop. --seed is the exception:
        // it seeds the draws as it is read, before any scene can be loaded.
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = static_cast<long>(whole(0, kMaxFrames));
        else if (a == "--seed") engine::Random::Seed(static_cast<uint32_t>(whole(0, UINT32_MAX)));
        else if (a == "--data-dir") o.dataDir = next();
        else if (a == "--scene") o.sceneName = next();
        else if (a == "--screenshot") o.screenshot = next();
        else if (a == "--seconds") {
            const std::string v = next();
            // The division is a whole one: 10000000 / 60 gives 166666, and 166666 s times 60 is
            // 9999960 frames, still within kMaxFrames.
            const auto n = Number(v, 0, static_cast<double>(kMaxFrames / 60));
            if (!n) {
                std::fprintf(stderr, "--seconds wants a number of seconds from 0 to %lld, not \"%s\"\n",
                             kMaxFrames / 60, v.c_str());
                return 2;
            }
            o.seconds = static_cast<float>(*n);
        } else if (a == "--consent") o.consent = true;
        else if (a == "--count-writes") o.countWrites = true;
        else if (a == "--script") o.script = next();
        else if (a == "--migrate-rtl") o.migrateRtl = next();
        else if (a == "--bake-navmesh") o.bakeNavMesh = true;
        else if (a == "--screenshot-every") {
            // Two values follow this option, and the number has to be read before the folder.
            o.screenshotEvery = static_cast<long>(whole(1, kMaxFrames));
            o.screenshotDir = next();
            // Catches an empty argument; a missing one has already ended the program in next().
            if (o.screenshotDir.empty()) {
                std::fprintf(stderr, "--screenshot-every wants a number of frames above 0 and a folder\n");
                return 2;
            }
        } else if (a == "--stage") {
            o.stage = next();
            // Checked while parsing, so a mistyped name is refused before a scene is loaded or a
            // window opened.
            if (!storegame::StoreStage::IsKnown(o.stage)) {
                std::string names;
                // The separator is put in front of each name but the first, which finds names
                // still empty.
                for (const std::string& n : storegame::StoreStage::Names()) names += (names.empty() ? "" : ", ") + n;
                std::fprintf(stderr, "--stage wants one of %s, not \"%s\"\n", names.c_str(), o.stage.c_str());
                return 2;
            }
        } else if (a == "--time-multiplier") {
            const std::string v = next();
            const auto n = Number(v, 0, 1e6);
            // Number lets its lower bound through, so 0 has to be refused here; ApplyOptions takes
            // only values above 0 as given.
            if (!n || *n <= 0) {
                std::fprintf(stderr, "--time-multiplier wants a number above 0, not \"%s\"\n", v.c_str());
                return 2;
            }
            o.timeMultiplier = static_cast<float>(*n);
        } else if (a == "--size") {
            const std::string v = next();
            // sscanf writes straight into the options, so a refused size may leave them half
            // changed; that does no harm because the program ends here. Each side has to lie
            // between 64 and 8192.
            if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, e.g. 1280x720\n");
                return 2;
            }
        } else if (a == "--help" || a == "-h") {
            // Help ends the program where it is met: a bad option before it is still reported, and
            // whatever comes after it is not read.
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            Usage();
            return 2;
        }
    }
    // Checked after the loop, because the two options may come in either order.
    if (o.headless && (!o.screenshot.empty() || o.screenshotEvery > 0)) {
        std::fprintf(stderr, "screenshots need the window; leave out --headless\n");
        return 2;
    }
    // Runs before the data folder is set up, as it works on a content file and starts no game.
    // Given together with --bake-navmesh, it is the one that runs.
    if (!o.migrateRtl.empty()) return MigrateRtl(o.migrateRtl);
    // Also ahead of the set-up below, since the bake makes a data folder of its own and must leave
    // the player's saves alone.
    if (o.bakeNavMesh) return BakeNavMesh(o);
    // Has to succeed before either run loads a scene, so that the game starts with a folder its
    // saves can go to.
    if (!SetUpDataFolder(o)) return 2;
    return o.headless ? RunHeadless(o) : RunWindow(o);
}
