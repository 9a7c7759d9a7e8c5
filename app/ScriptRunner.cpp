#include "app/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/flow/GameTimeManager.h"

namespace storegame {

namespace {

// Ten minutes of frames: long enough for a whole day at a quick clock, short enough that
// a road that broke ends the run instead of hanging the tests.
constexpr long kDefaultWithin = 36000;
// The first finger a press taps with: touches count from 1, and a script's own fingers are
// the first few.
constexpr int kTapFinger = 10;
// Frames a button may take from the finger's lift to its click (a screen's button clicks at
// the end of a tenth of a second of animation); one that has not clicked by then took no tap.
constexpr long kClickWait = 30;

void PrintDay() {
    if (auto* clock = game::GameTimeManager::Instance())
        std::printf(" day %u state %s", clock->CurrentDayNumber(), game::ToString(clock->CurrentDayState()));
}

}  // namespace

std::string ScriptRunner::Wait::Describe() const {
    if (!is.empty()) return fmt::format("{} {}", value, is);
    std::string s = value;
    if (atLeast) s += fmt::format(" at least {}", *atLeast);
    if (atMost) s += fmt::format(" at most {}", *atMost);
    return s;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& file) {
    // A folder reads as an empty text, which would play as no script at all.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        std::fprintf(stderr, "the script %s is a folder, not a file\n", file.c_str());
        return std::nullopt;
    }
    const auto text = engine::ReadFileText(file);
    if (!text) {
        std::fprintf(stderr, "cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    auto script = Parse(*text);
    if (!script) std::fprintf(stderr, "cannot read the script %s\n", file.c_str());
    return script;
}

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text) {
    ScriptRunner script;
    // Each part's fingers and keys are read by the input script's own reader; the other
    // lines leave empty ones behind so its messages keep the file's line numbers.
    std::vector<std::string> lines;
    std::vector<size_t> partOfLine;  // the part each finger or key line belongs to
    std::vector<std::vector<Step>> steps(1);
    constexpr size_t kNoLoop = static_cast<size_t>(-1);
    size_t openLoop = kNoLoop;  // the part the open loop's line closes
    constexpr size_t kNotInput = static_cast<size_t>(-1);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        lines.push_back(line);
        partOfLine.push_back(kNotInput);
        const auto j = nlohmann::json::parse(line, nullptr, false, true);
        const std::string event = j.is_object() ? j.value("event", std::string()) : std::string();
        if (event != "press" && event != "wait" && event != "quit" && event != "type" && event != "loop" &&
            event != "end") {
            partOfLine.back() = steps.size() - 1;
            continue;
        }
        auto bad = [&](const char* why) {
            std::fprintf(stderr, "script line %d: %s\n", number, why);
            return std::nullopt;
        };
        Step step;
        step.line = number;
        const auto frame = j.find("frame");
        if (frame == j.end() || !frame->is_number_integer() || frame->get<long>() < 0)
            return bad("a press, wait or quit needs a frame >= 0");
        step.frame = frame->get<long>();
        if (event == "press" || event == "type") {
            const auto within = j.find("within");
            if (within != j.end() && (!within->is_number_integer() || within->get<long>() <= 0))
                return bad("a press's \"within\" is a number of frames above 0");
            step.within = within == j.end() ? kDefaultWithin : within->get<long>();
        }
        if (event == "press") {
            step.path = j.value("path", std::string());
            if (step.path.empty() || step.path.front() != '/') return bad("a press needs a path from the root");
            if (j.contains("while")) {
                std::string error;
                const auto w = ReadCondition(j["while"], error);
                if (!w) return bad(error.c_str());
                step.wait = *w;
                step.repeat = true;
            }
        } else if (event == "wait") {
            step.kind = Step::Kind::Wait;
            std::string error;
            const auto w = ReadCondition(j, error);
            if (!w) return bad(error.c_str());
            step.wait = *w;
        } else if (event == "type") {
            step.kind = Step::Kind::Type;
            step.path = j.value("keys", std::string());
            step.wait.value = j.value("value", std::string());
            if (step.path.empty() || step.path.front() != '/')
                return bad("a type needs \"keys\": a path from the root");
            if (!RunReport::Knows(step.wait.value)) return bad("a type needs a \"value\" the report knows");
        } else if (event == "loop") {
            step.kind = Step::Kind::Loop;
            std::string error;
            const auto w = j.contains("while") ? ReadCondition(j["while"], error) : std::nullopt;
            if (!w) return bad(error.empty() ? "a loop needs a \"while\"" : error.c_str());
            if (openLoop != kNoLoop) return bad("loops do not nest");
            step.wait = *w;
            openLoop = steps.size() - 1;
        } else if (event == "end") {
            step.kind = Step::Kind::End;
            if (openLoop == kNoLoop) return bad("an end without its loop");
            step.jump = openLoop;
            steps[openLoop].back().jump = steps.size();  // the part after the end's
            openLoop = kNoLoop;
        } else {
            step.kind = Step::Kind::Quit;
        }
        if ((event == "press" || event == "type" || event == "wait") && j.contains("when")) {
            std::string error;
            step.when = ReadCondition(j["when"], error);
            if (!step.when) return bad(error.c_str());
        }
        steps.back().push_back(step);
        if (step.kind != Step::Kind::Press && step.kind != Step::Kind::Type) steps.emplace_back();
    }
    if (openLoop != kNoLoop) {
        std::fprintf(stderr, "script: a loop without its end\n");
        return std::nullopt;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string partText;
        for (size_t l = 0; l < lines.size(); ++l) partText += (partOfLine[l] == i ? lines[l] : std::string()) + '\n';
        auto input = engine::input::InputScript::Parse(partText);
        if (!input) {
            std::fprintf(stderr, "the script's fingers and keys cannot be read (see the log)\n");
            return std::nullopt;
        }
        // The presses of a part go by their frames, as they always did; its wait or quit
        // closes it.
        auto closes = [](const Step& s) { return s.kind != Step::Kind::Press && s.kind != Step::Kind::Type; };
        std::stable_sort(steps[i].begin(), steps[i].end(), [&closes](const Step& a, const Step& b) {
            if (closes(a) != closes(b)) return !closes(a);
            return a.frame < b.frame;
        });
        script.parts_.push_back({std::move(*input), std::move(steps[i])});
        if (script.parts_.back().steps.size() && script.parts_.back().steps.back().kind == Step::Kind::Quit)
            script.quits_ = true;
    }
    return script;
}

std::optional<ScriptRunner::Wait> ScriptRunner::ReadCondition(const nlohmann::json& j, std::string& error) {
    Wait w;
    if (!j.is_object()) {
        error = "a condition is an object";
        return std::nullopt;
    }
    if (j.contains("screen")) {
        w.value = "screen";
        w.is = j.value("screen", std::string());
    } else {
        w.value = j.value("value", std::string());
        if (j.contains("is")) w.is = j["is"].is_string() ? j["is"].get<std::string>() : j["is"].dump();
        if (j.contains("atLeast") && j["atLeast"].is_number()) w.atLeast = j["atLeast"].get<double>();
        if (j.contains("atMost") && j["atMost"].is_number()) w.atMost = j["atMost"].get<double>();
    }
    if (!RunReport::Knows(w.value)) {
        error = "a wait needs a \"screen\", or a \"value\" the report knows";
        return std::nullopt;
    }
    if (w.is.empty() && !w.atLeast && !w.atMost) {
        error = "a wait needs \"is\", \"atLeast\" or \"atMost\"";
        return std::nullopt;
    }
    const auto within = j.find("within");
    w.within = within == j.end() ? kDefaultWithin : within->is_number_integer() ? within->get<long>() : 0;
    w.goOn = j.value("orGoOn", false);
    if (w.within <= 0) {
        error = "a wait's \"within\" is a number of frames above 0";
        return std::nullopt;
    }
    return w;
}

std::optional<engine::Vec2> ScriptRunner::TapPoint(engine::Scene& scene, const std::string& path) {
    engine::GameObject* go = scene.Find(path);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    // Buttons, and toggles such as the shop's tabs.
    const engine::ui::Selectable* selectable = go->GetComponent<engine::ui::Button>();
    if (!selectable) selectable = go->GetComponent<engine::ui::Toggle>();
    const auto* rect = go->GetComponent<engine::ui::RectTransform>();
    if (!selectable || !selectable->IsInteractable() || !rect) return std::nullopt;
    const engine::ui::Rect area = rect->GetScreenRect();
    const engine::ui::Rect screen{engine::Vec2{0}, engine::Screen::size()};
    const auto& pointer = scene.System<engine::ui::PointerSystem>();
    // The middle first; a button half under a list's edge is tapped on the part in view.
    for (const engine::Vec2 f : {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.5f, 0.25f}, engine::Vec2{0.5f, 0.75f},
                                 engine::Vec2{0.25f, 0.5f}, engine::Vec2{0.75f, 0.5f}}) {
        const engine::Vec2 p = area.min + area.size() * f;
        if (!screen.Contains(p)) continue;
        const auto hits = pointer.RaycastAll(p);
        if (!hits.empty() &&
            engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject) == go)
            return p;
    }
    return std::nullopt;
}

ScriptRunner::TapState ScriptRunner::Tap(engine::Scene& scene, const std::string& path, long frame) {
    using Phase = TapFinger::Phase;
    // Printed with the frame the finger went down, once the button has taken the tap.
    auto done = [&] {
        tap_.phase = Phase::Idle;
        tap_.watch = {};
        std::printf("pressed %s at frame %ld", path.c_str(), tap_.downAt);
        PrintDay();
        std::printf("\n");
        return TapState::Done;
    };
    // A tap belongs to one press: another press starts its own.
    if (tap_.phase != Phase::Idle && tap_.path != path) {
        if (tap_.phase == Phase::Down) engine::input::InputQueue::FingerUp(tap_.finger, tap_.at);
        tap_.phase = Phase::Idle;
        tap_.watch = {};
    }
    switch (tap_.phase) {
        case Phase::Idle: {
            const auto at = TapPoint(scene, path);
            if (!at) return TapState::NotReady;
            // A finger of its own, so a finger the script holds down (a walk, a look) goes on.
            const auto* input = scene.FindSystem<engine::input::InputSystem>();
            int finger = kTapFinger;
            while (input && input->FindFinger(finger)) ++finger;
            tap_.phase = Phase::Down;
            tap_.path = path;
            tap_.downAt = frame;
            tap_.finger = finger;
            tap_.at = *at;
            engine::input::InputQueue::FingerDown(finger, *at);
            return TapState::Going;
        }
        case Phase::Down: {
            // The finger lifts where it went down; it clicks only what is still under it.
            engine::GameObject* go = scene.Find(path);
            const auto hits = scene.System<engine::ui::PointerSystem>().RaycastAll(tap_.at);
            const bool still = TapPoint(scene, path) && !hits.empty() &&
                               engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(
                                   hits.front().gameObject) == go;
            engine::input::InputQueue::FingerUp(tap_.finger, tap_.at);
            tap_.phase = Phase::Idle;
            if (!still) return TapState::NotReady;
            auto* button = go->GetComponent<engine::ui::Button>();
            // A toggle flips as the finger lifts, in this frame.
            if (!button) return done();
            tap_.clicked = std::make_shared<bool>(false);
            tap_.watch = button->onClick.Subscribe([clicked = tap_.clicked] { *clicked = true; });
            tap_.phase = Phase::Released;
            tap_.releasedAt = frame;
            return TapState::Going;
        }
        case Phase::Released:
            if (*tap_.clicked) return done();
            if (frame - tap_.releasedAt <= kClickWait) return TapState::Going;
            tap_.phase = Phase::Idle;
            tap_.watch = {};
            return TapState::NotReady;
    }
    return TapState::NotReady;
}

bool ScriptRunner::PressTimedOut(const Step& step, long frame) {
    if (waitingSince_ < 0) waitingSince_ = frame;
    if (frame - waitingSince_ < step.within) return false;
    failure_ = fmt::format("not pressed {} (line {}): not shown, usable and uncovered within {} frames from frame {}",
                           step.kind == Step::Kind::Type ? step.path + "..." : step.path, step.line, step.within,
                           waitingSince_);
    std::printf("%s\n", failure_.c_str());
    return true;
}

void ScriptRunner::StartPart(size_t index, long frame) {
    part_ = index;
    step_ = 0;
    base_ = frame;
    // A part played again reads its typed values afresh.
    if (index < parts_.size())
        for (auto& step : parts_[index].steps) step.reading = false;
    // What the part before had not played yet is dropped: "walk until the computer is in
    // view" ends the walk where the view came.
    queued_.clear();
    if (index >= parts_.size()) return;
    for (const auto& e : parts_[index].input.entries()) queued_.push_back({frame + e.frame, e.event});
}

bool ScriptRunner::Met(const engine::Scene& scene, const Wait& wait, const Spending& spending) const {
    const auto value = RunReport::Value(scene, wait.value, spending);
    if (!value) return false;
    if (!wait.is.empty()) return *value == wait.is;
    char* end = nullptr;
    const double number = std::strtod(value->c_str(), &end);
    if (end == value->c_str()) return false;
    return (!wait.atLeast || number >= *wait.atLeast) && (!wait.atMost || number <= *wait.atMost);
}

ScriptRunner::Status ScriptRunner::BeforeFrame(engine::Scene& scene, long frame, const Spending& spending) {
    if (!started_) {
        started_ = true;
        StartPart(0, frame);
    }
    if (!failure_.empty()) return Status::Failed;
    Status status = Status::Going;
    while (part_ < parts_.size() && step_ < parts_[part_].steps.size()) {
        const Step& step = parts_[part_].steps[step_];
        const long due = base_ + step.frame;
        if (frame < due) break;
        // A press under way (its finger down, or its click awaited) is not left out.
        if ((step.kind == Step::Kind::Press || step.kind == Step::Kind::Type) && step.when &&
            !parts_[part_].steps[step_].reading && tap_.phase == TapFinger::Phase::Idle &&
            !Met(scene, *step.when, spending)) {
            ++step_;
            continue;
        }
        if (step.kind == Step::Kind::Loop) {
            const bool again = Met(scene, step.wait, spending);
            std::printf("%s %s at frame %ld\n", again ? "looping while" : "loop done:", step.wait.Describe().c_str(),
                        frame);
            StartPart(again ? part_ + 1 : step.jump, frame);
            continue;
        }
        if (step.kind == Step::Kind::End) {
            // Back at the loop's line, which comes due at once; what stood before it in its
            // part is not played again.
            queued_.clear();
            part_ = step.jump;
            step_ = parts_[part_].steps.size() - 1;
            base_ = frame - parts_[part_].steps.back().frame;
            continue;
        }
        if (step.kind == Step::Kind::Press) {
            // A repeated press is done once its condition no longer holds.
            if (step.repeat && tap_.phase == TapFinger::Phase::Idle && !Met(scene, step.wait, spending)) {
                ++step_;
                continue;
            }
            const TapState tapped = Tap(scene, step.path, frame);
            if (tapped == TapState::NotReady && PressTimedOut(step, frame)) return Status::Failed;
            if (tapped != TapState::Done) break;
            waitingSince_ = -1;
            // The game answers the tap in this frame; what comes next is read after it.
            if (!step.repeat) ++step_;
            break;
        }
        if (step.kind == Step::Kind::Type) {
            Step& typing = parts_[part_].steps[step_];
            if (!typing.reading) {
                const auto value = RunReport::Value(scene, typing.wait.value, spending);
                if (!value) break;
                typing.typing = *value;
                typing.reading = true;
                std::printf("typing %s %s at frame %ld\n", typing.wait.value.c_str(), value->c_str(), frame);
            }
            if (typing.typing.empty()) {
                ++step_;
                continue;
            }
            const char c = typing.typing.front();
            const std::string key = typing.path + (c == '.' ? std::string("Dot") : std::string(1, c));
            const TapState tapped = Tap(scene, key, frame);
            if (tapped == TapState::NotReady && PressTimedOut(typing, frame)) return Status::Failed;
            if (tapped != TapState::Done) break;
            waitingSince_ = -1;
            typing.typing.erase(typing.typing.begin());
            break;
        }
        if (step.kind == Step::Kind::Quit) {
            std::printf("quit at frame %ld\n", frame);
            status = Status::Quit;
            ++step_;
            break;
        }
        // A wait comes due once its frame has come and the presses before it are done; one
        // whose "when" does not hold then is left out, and its part ends there.
        if (waitingSince_ < 0 && step.when && !Met(scene, *step.when, spending)) {
            std::printf("left out: wait for %s at frame %ld\n", step.wait.Describe().c_str(), frame);
            StartPart(part_ + 1, frame);
            continue;
        }
        if (waitingSince_ < 0) waitingSince_ = frame;
        if (Met(scene, step.wait, spending)) {
            std::printf("waited for %s at frame %ld\n", step.wait.Describe().c_str(), frame);
            waitingSince_ = -1;
            StartPart(part_ + 1, frame);
            continue;
        }
        if (frame - waitingSince_ >= step.wait.within && step.wait.goOn) {
            std::printf("gave up waiting for %s at frame %ld\n", step.wait.Describe().c_str(), frame);
            waitingSince_ = -1;
            StartPart(part_ + 1, frame);
            continue;
        }
        if (frame - waitingSince_ >= step.wait.within) {
            const auto value = RunReport::Value(scene, step.wait.value, spending);
            failure_ =
                fmt::format("not met: wait for {} (line {}, {} frames from frame {}; it was {})", step.wait.Describe(),
                            step.line, step.wait.within, waitingSince_, value ? *value : std::string("unknown"));
            std::printf("%s\n", failure_.c_str());
            return Status::Failed;
        }
        break;
    }
    size_t played = 0;
    while (played < queued_.size() && queued_[played].frame <= frame)
        engine::input::InputQueue::Push(queued_[played++].event);
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<long>(played));
    return status;
}

bool ScriptRunner::ReportUnplayed() const {
    if (!failure_.empty()) return false;
    bool all = true;
    for (size_t p = part_; p < parts_.size(); ++p)
        for (size_t s = p == part_ ? step_ : 0; s < parts_[p].steps.size(); ++s) {
            const Step& step = parts_[p].steps[s];
            all = false;
            if (step.kind == Step::Kind::Press)
                std::printf("not pressed %s (line %d, from frame %ld of its part)\n", step.path.c_str(), step.line,
                            step.frame);
            else if (step.kind == Step::Kind::Type)
                std::printf("not typed: %s on %s (line %d)\n", step.wait.value.c_str(), step.path.c_str(), step.line);
            else if (step.kind == Step::Kind::Wait)
                std::printf("not met: wait for %s (line %d)\n", step.wait.Describe().c_str(), step.line);
            else std::printf("not reached: quit (line %d)\n", step.line);
        }
    return all;
}

}  // namespace storegame
