// storegame: the game's runner. With no options it opens the desktop window and runs the
// scene; --screenshot renders some frames into a PNG and exits; --headless runs the same
// frame loop with no window, no sound device and a fixed frame time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Resources.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDraw.h"
#include "app/StoreStage.h"
#ifdef STOREGAME_HAS_GAME
#include "game/catalogue/FurnitureData.h"
#include "game/consent/GDPRMain.h"
#include "game/devtools/RtlTextMigrator.h"
#include "game/consent/GDPRUI.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/people/workers/WorkerManager.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MainUIManager.h"
#endif

namespace {
void Usage() {
    std::puts(
        "usage: storegame [--scene NAME] [--data-dir DIR] [--seed S]\n"
        "       storegame --screenshot FILE [--frames N] [--size WxH] [--scene NAME] [--stage NAME]\n"
        "       storegame --headless [--frames N | --seconds S] [--consent] [--data-dir DIR] [--seed S]\n"
        "                 [--scene NAME] [--script FILE] [--time-multiplier M]\n"
        "       storegame --migrate-rtl NAME\n"
        "  --consent          take consent as given when it was never answered\n"
        "  --script FILE      plays a script of fingers, keys and interface presses, one JSON object\n"
        "                     a line with the frame it belongs to, counted from 0:\n"
        "                       {\"frame\": 2, \"event\": \"down\", \"finger\": 0, \"x\": 640, \"y\": 360}\n"
        "                       {\"frame\": 3, \"event\": \"up\", \"finger\": 0, \"x\": 640, \"y\": 360}\n"
        "                       {\"frame\": 5, \"event\": \"key\", \"key\": \"w\", \"down\": true}\n"
        "                       {\"frame\": 9, \"event\": \"press\", \"path\": \"/UI/Canvas/ActionsScreen/EndDayButton\"}\n"
        "                     Points are pixels from the bottom-left. A press clicks the button or toggle\n"
        "                     at that object path; from its frame on it waits, frame by frame, until the button is\n"
        "                     shown and usable, and later presses wait behind it. Each press done is\n"
        "                     printed; a press never done makes the run fail.\n"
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
    std::string migrateRtl;
};

// A script's interface presses, played by the runner itself; the fingers and keys go to
// the input system.
struct PressStep {
    long frame = 0;
    std::string path;
};

struct RunScript {
    std::optional<engine::input::InputScript> input;
    std::vector<PressStep> presses;
    size_t next = 0;
};

std::optional<RunScript> LoadRunScript(const std::string& file) {
    const auto text = engine::ReadFileText(file);
    if (!text) {
        std::fprintf(stderr, "cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    RunScript script;
    std::istringstream in(*text);
    std::string line, rest;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Press lines leave an empty line behind, so the input script's line numbers
        // in its messages stay those of the file.
        const auto j = nlohmann::json::parse(line, nullptr, false, true);
        if (j.is_object() && j.value("event", std::string()) == "press") {
            const long frame = j.value("frame", -1L);
            const std::string path = j.value("path", std::string());
            if (frame < 0 || path.empty() || path.front() != '/') {
                std::fprintf(stderr, "script line %d: a press needs a frame >= 0 and a path from the root\n", number);
                return std::nullopt;
            }
            script.presses.push_back({frame, path});
            rest += '\n';
        } else {
            rest += line + '\n';
        }
    }
    script.input = engine::input::InputScript::Parse(rest);
    if (!script.input) {
        std::fprintf(stderr, "cannot read the script %s (see the log)\n", file.c_str());
        return std::nullopt;
    }
    std::stable_sort(script.presses.begin(), script.presses.end(),
                     [](const PressStep& a, const PressStep& b) { return a.frame < b.frame; });
    return script;
}

void PrintDay() {
#ifdef STOREGAME_HAS_GAME
    if (auto* clock = game::GameTimeManager::Instance())
        std::printf(" day %u state %s", clock->CurrentDayNumber(), game::ToString(clock->CurrentDayState()));
#endif
}

// Presses that are due and possible now, in order; one that cannot be done yet holds
// back the ones after it.
void PlayPresses(engine::Scene& scene, RunScript& script, long frame) {
    while (script.next < script.presses.size() && script.presses[script.next].frame <= frame) {
        const PressStep& step = script.presses[script.next];
        engine::GameObject* go = scene.Find(step.path);
        // Buttons, and toggles such as the shop's tabs.
        auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        auto* toggle = go && !button ? go->GetComponent<engine::ui::Toggle>() : nullptr;
        if (!(button ? button->Press() : toggle && toggle->Press())) return;
        std::printf("pressed %s at frame %ld", step.path.c_str(), frame);
        PrintDay();
        std::printf("\n");
        ++script.next;
    }
}

// False when a press of the script was never done.
bool ReportUnplayed(const RunScript& script) {
    for (size_t i = script.next; i < script.presses.size(); ++i)
        std::printf("not pressed %s (from frame %ld)\n", script.presses[i].path.c_str(), script.presses[i].frame);
    return script.next >= script.presses.size();
}

void ApplyOptions(engine::Scene& scene, const Options& o, std::optional<RunScript>& script) {
    if (script && script->input) scene.System<engine::input::InputSystem>().SetScript(std::move(*script->input));
#ifdef STOREGAME_HAS_GAME
    if (o.timeMultiplier > 0)
        if (auto* clock = game::GameTimeManager::Instance()) clock->_timeMultiplier = o.timeMultiplier;
#else
    (void)o;
#endif
}

// Saves, preferences, outside-service logs and the engine log all go to the data folder.
void SetUpDataFolder(const Options& o) {
    if (!o.dataDir.empty()) engine::Platform::SetDataFolder(o.dataDir);
    const auto folder = engine::Platform::DataFolder();
    engine::sdk::SdkEnvironment::SetDataFolder(folder);
    engine::Log::SetLogFile((folder / "storegame.log").string());
}

// The game is closing: the exit save goes to disk now, as no further frame comes.
void QuitGame() {
#ifdef STOREGAME_HAS_GAME
    if (auto* gm = game::GameManager::Instance()) gm->OnApplicationQuit();
#endif
}

// What the run paid out: every drop of the money between two frames.
struct Spending {
    float last = -1;
    float spent = 0;
    void Frame() {
#ifdef STOREGAME_HAS_GAME
        auto* saver = game::DataSaver::Instance();
        if (!saver || !saver->IsDataLoaded()) return;
        const float now = saver->GetDollars();
        if (last >= 0 && now < last) spent += last - now;
        last = now;
#endif
    }
};

// The vehicles the run sold, counted from the sale notice.
struct VehicleSales {
    int sold = 0;
#ifdef STOREGAME_HAS_GAME
    engine::EventToken token;
    VehicleSales() : token(game::GameManager::OnSellVehicle.Add([this] { ++sold; })) {}
    ~VehicleSales() { game::GameManager::OnSellVehicle.Remove(token); }
    VehicleSales(const VehicleSales&) = delete;
    VehicleSales& operator=(const VehicleSales&) = delete;
#endif
};

#ifdef STOREGAME_HAS_GAME
int UnitsOnShelves() {
    const auto* env = game::Environment::Instance();
    if (!env || !env->Store) return 0;
    int units = 0;
    for (const auto& cupboard : env->Store->cupboards)
        if (cupboard)
            for (const auto& shelf : cupboard->Shelves())
                if (shelf) units += static_cast<int>(shelf->Products().size());
    return units;
}
#endif

// What a tester needs to see of a headless run.
void PrintReport(const engine::Scene& scene, long frames, const Spending& spending, const VehicleSales& vehicles) {
    std::printf("frames %ld objects %zu\n", frames, scene.ObjectCount());
#ifdef STOREGAME_HAS_GAME
    if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded()) {
        std::printf("money %.2f premium %d checkouts %d level %d day %d\n", saver->GetDollars(),
                    saver->GetPremium(), saver->GetCheckouts(), saver->GetStoreLevel() + 1, saver->GetDayNumber());
    }
    if (auto* clock = game::GameTimeManager::Instance())
        std::printf("time %.0f state %s\n", clock->CurrentTime(), game::ToString(clock->CurrentDayState()));
    // The consent panels cover every game screen while they are up.
    if (const auto* consent = Corvane::GDPR::GDPRMain::_gdprUi.get(); consent && consent->IsShown())
        std::printf("screen GDPRUI\nconsent panel %s\n", consent->ShownPanelName().c_str());
    else if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager)
        std::printf("screen %s\n", gm->mainUIManager->CurrentScreenName().c_str());
    if (auto* env = game::Environment::Instance()) {
        const auto* interaction = game::InteractionSystem::Instance();
        const auto* carried = interaction ? interaction->GetGrabbedCardbox() : nullptr;
        const auto boxes = env->GetAllCardboxes();
        const auto onFloor = std::count_if(boxes.begin(), boxes.end(), [carried](auto* b) { return b != carried; });
        std::printf("store %s boxes on the floor %ld\n", env->IsMarketaOpen() ? "open" : "closed",
                    static_cast<long>(onFloor));
        std::printf("money spent %.2f units on shelves %d\n", spending.spent, UnitsOnShelves());
        std::printf("vehicles sold %d\n", vehicles.sold);
        if (const auto* clients = game::ClientManager::Instance(); clients && env->Store) {
            const auto& shoppers = clients->ShoppingClients();
            const long inStore = std::count_if(shoppers.begin(), shoppers.end(), [](const auto& c) { return bool(c); }) +
                                 clients->VehicleClientsCount();
            std::string queues;
            for (const auto& checkout : env->Store->GetCheckouts())
                if (checkout) queues += (queues.empty() ? "" : " ") + std::to_string(checkout->GetQueueLength());
            std::printf("customers in the store %ld in queues %s\n", inStore, queues.empty() ? "-" : queues.c_str());
        }
        // A hired cashier books only at a checkout the player is not seated at.
        if (const auto* workers = game::WorkerManager::Instance())
            std::printf("sales booked by workers %d\n", workers->SalesBooked());
        if (env->Store)
            for (const auto& cupboard : env->Store->cupboards)
                if (cupboard && cupboard->furnitureData) {
                    const auto at = cupboard->transform()->position();
                    std::printf("cupboard %d slot %d at %.2f %.2f %.2f turned %.0f\n",
                                cupboard->furnitureData->ProductId(), cupboard->furnitureId, at.x, at.y, at.z,
                                cupboard->transform()->eulerAngles().y);
                }
    }
    // Scripts wait on the active step: "none" between two steps, before the start and at the end.
    if (auto* tutorial = game::TutorialManager::Instance(); tutorial && game::DataSaver::Instance()) {
        const int steps = static_cast<int>(tutorial->PlayerObjectives.size());
        const int active = tutorial->ActiveStep();
        std::printf("tutorial step %s saved %d of %d%s\n", active < 0 ? "none" : std::to_string(active).c_str(),
                    game::DataSaver::Instance()->GetTutorialStep(), steps, tutorial->IsCompleted() ? " complete" : "");
    }
#endif
}

// The developers' migration of texts to right-to-left texts, on a content file.
int MigrateRtl(const std::string& name) {
#ifdef STOREGAME_HAS_GAME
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
#else
    std::fprintf(stderr, "this runner was built without the game: no --migrate-rtl %s\n", name.c_str());
    return 2;
#endif
}

int RunHeadless(const Options& o) {
#ifdef STOREGAME_HAS_GAME
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
#endif
    std::optional<RunScript> script;
    if (!o.script.empty() && !(script = LoadRunScript(o.script))) return 2;
    engine::Scene scene;
    if (!scene.LoadFromResource(o.sceneName)) return 1;
    ApplyOptions(scene, o, script);
    long frames = o.frames < 0 ? 600 : o.frames;
    if (o.seconds >= 0) frames = static_cast<long>(o.seconds * 60.f + 0.5f);
    Spending spending;
    const VehicleSales vehicles;
    std::optional<storegame::StoreStage> stage;
    if (!o.stage.empty()) stage.emplace(o.stage);
    for (long f = 0; f < frames; ++f) {
        if (script) PlayPresses(scene, *script, f);
        if (stage) stage->Step(scene, f);
        scene.Tick(1.f / 60.f);
        spending.Frame();
    }
    QuitGame();
    PrintReport(scene, frames, spending, vehicles);
    return script && !ReportUnplayed(*script) ? 1 : 0;
}

int RunWindow(const Options& o) {
    using Clock = std::chrono::steady_clock;
#ifdef STOREGAME_HAS_GAME
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = o.consent;
#endif
    std::optional<RunScript> script;
    if (!o.script.empty() && !(script = LoadRunScript(o.script))) return 2;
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
        ApplyOptions(scene, o, script);
        const long frames = shot ? (o.frames < 0 ? 5 : std::max(1L, o.frames)) : o.frames;
        double busySeconds = 0;
        long timed = 0;
        auto last = Clock::now();
        std::optional<storegame::StoreStage> stage;
        if (!o.stage.empty()) stage.emplace(o.stage);
        for (long f = 0; frames < 0 || f < frames; ++f) {
            const auto start = Clock::now();
            if (!window->PollEvents(scene)) break;
            if (stage) stage->Step(scene, f);
            // Screenshots step a fixed frame time so the picture is the same on every machine.
            float dt = shot ? 1.f / 60.f : std::chrono::duration<float>(start - last).count();
            last = start;
            dt = std::min(dt, 0.1f);
            if (script) PlayPresses(scene, *script, f);
            scene.Tick(dt);
            renderer.Render(scene, window->drawableWidth(), window->drawableHeight());
            window->BeginFrame();
            renderer.DrawOverlay(scene);
            engine::ui::Draw(scene, window->width(), window->height());
            engine::ui::DrawAdPlaceholder(window->width(), window->height());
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
        // Closing the window, the quit event or the last frame of a picture: the game ends.
        QuitGame();
        const auto& s = renderer.stats();
        std::printf("frame time %.2f ms (%ld frames; %d meshes, %d outlines, %d particles, %d labels) on %s\n",
                    timed ? busySeconds * 1000.0 / static_cast<double>(timed) : 0.0, timed, s.meshes, s.outlines,
                    s.particles, s.labels, window->glRenderer().c_str());
        if (shot && status == 0) std::printf("screenshot %s\n", o.screenshot.c_str());
        if (script && !ReportUnplayed(*script)) status = 1;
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
        else if (a == "--stage") {
            o.stage = next();
            if (!storegame::StoreStage::IsKnown(o.stage)) {
                std::fprintf(stderr, "--stage wants shelves, cash, card, customers, services, placing, placing-blocked or vehicles\n");
                return 2;
            }
        }
        else if (a == "--time-multiplier") {
            o.timeMultiplier = std::strtof(next().c_str(), nullptr);
            if (!(o.timeMultiplier > 0)) {
                std::fprintf(stderr, "--time-multiplier wants a number above 0\n");
                return 2;
            }
        }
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
    if (!o.migrateRtl.empty()) return MigrateRtl(o.migrateRtl);
    SetUpDataFolder(o);
    return o.headless ? RunHeadless(o) : RunWindow(o);
}
