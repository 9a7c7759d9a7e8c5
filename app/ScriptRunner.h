#pragma once
// Plays a run script: one JSON object a line. Fingers and keys go to the input queue at
// their frames; a press taps the interface button at an object path with a finger of its
// own (down in one frame, up in the next, as a quick tap is), once the button is shown,
// usable and the topmost thing under the tap, so it goes through the frame's input step as
// a player's tap does; a press not done within its frames fails the run. A wait holds the
// script until the game shows something (a screen, a report value); a quit ends the run. A press with a "while" presses again, a frame at a time, as
// long as its condition holds (none at all when it does not hold); a type reads a report
// value (the bill) when it comes due and presses the key buttons of its characters
// ("KEYS" + digit, "KEYS" + "Dot" for the point). A press, type or wait with a "when" is
// left out when its condition does not hold as it comes due. A loop with a "while" plays the
// lines up to its end again and again as long as its condition holds when the loop line
// comes due; loops do not nest.
//
// Frames count from the start of the script's part: the first part starts at the run's
// first frame, and each wait that is met starts the next part on the frame it was met, so
// a script without waits keeps the run's own frame numbers. Presses and waits are done in
// file order, each behind the ones before it; fingers and keys play at their frames even
// while a press of their part waits. A wait that is met drops the fingers and keys of its
// part not yet played, so a part can hold a key or sweep a finger until something shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/input/InputScript.h"
#include "app/RunReport.h"

namespace engine {
class Scene;
}

namespace storegame {

class ScriptRunner {
public:
    // nullopt (with the reason on stderr) for a file that cannot be read or a line that
    // does not make sense: a half-read script drives the game where the recording never went.
    static std::optional<ScriptRunner> Load(const std::string& file);
    static std::optional<ScriptRunner> Parse(const std::string& text);

    enum class Status { Going, Quit, Failed };
    // Called before every frame of the run.
    Status BeforeFrame(engine::Scene& scene, long frame, const Spending& spending);
    // Prints what was never done; false when anything was left.
    bool ReportUnplayed() const;
    bool asksToQuit() const { return quits_; }

private:
    struct Wait {
        std::string value;  // a report value's name
        std::string is;     // equal to, as the report shows it
        std::optional<double> atLeast, atMost;
        long within = 0;    // frames after it comes due; then the run fails
        bool goOn = false;  // or, with "orGoOn", the script goes on
        std::string Describe() const;
    };
    struct Step {
        enum class Kind { Press, Type, Wait, Quit, Loop, End } kind = Kind::Press;
        long frame = 0;  // within its part
        int line = 0;
        std::string path;  // a press; the keys' path before their names for a type
        Wait wait;         // a wait's condition; a press's "while", when repeat is set
        bool repeat = false;
        std::optional<Wait> when;  // a press, type or wait is left out when this does not hold
        size_t jump = 0;           // a loop's part after its end; an end's loop part
        std::string typing;        // what a type still has to press, read when it came due
        bool reading = false;
        long within = 0;  // a press or type: frames it may wait for its button
    };
    // A press's finger from its down to the button's click.
    struct TapFinger {
        enum class Phase { Idle, Down, Released } phase = Phase::Idle;
        std::string path;
        int finger = 0;
        engine::Vec2 at{0};
        long downAt = 0, releasedAt = 0;
        std::shared_ptr<bool> clicked;
        engine::Subscription watch;  // the button's click
    };
    enum class TapState { NotReady, Going, Done };
    struct Part {
        engine::input::InputScript input;  // its fingers and keys
        std::vector<Step> steps;           // in file order
    };
    struct Timed {
        long frame;  // of the run
        engine::input::InputEvent event;
    };

    void StartPart(size_t index, long frame);
    bool Met(const engine::Scene& scene, const Wait& wait, const Spending& spending) const;
    // One frame of a tap on the button at `path`: the finger goes down once the button can
    // be tapped and up the frame after; the press is done (and printed) once the button has
    // clicked, which a screen's button does at the end of its release animation. A button
    // still busy with a click before ignores the tap, which is then tried again.
    TapState Tap(engine::Scene& scene, const std::string& path, long frame);
    // Where a finger would tap the button at `path`: a point of it where it is the topmost
    // thing that takes clicks; none while it is hidden, not usable or covered.
    static std::optional<engine::Vec2> TapPoint(engine::Scene& scene, const std::string& path);
    // A press still not done once its frames are up fails the run.
    bool PressTimedOut(const Step& step, long frame);
    static std::optional<Wait> ReadCondition(const nlohmann::json& j, std::string& error);

    std::vector<Part> parts_;
    std::vector<Timed> queued_;  // fingers and keys of started parts, by run frame
    size_t part_ = 0, step_ = 0;
    long base_ = 0;  // the run frame the current part started on
    long waitingSince_ = -1;
    TapFinger tap_;
    bool started_ = false, quits_ = false;
    std::string failure_;
};

}  // namespace storegame
