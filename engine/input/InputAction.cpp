/*
 * Works out one 2D value for each enabled action from its bindings and raises notices when that
 * value changes. Enable puts an action on a list shared by this file, and UpdateAll walks the list
 * and calls Evaluate. Evaluate sets the fresh value from Compute against last_ to choose between
 * started, performed and cancelled. Devices must be written before UpdateAll runs, or the change
 * is noticed one update later.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cctype>

#include "engine/input/InputDevices.h"

namespace engine::input {
namespace {
// Holds raw pointers in the order of enabling, so an action has to leave the list before it dies;
// Disable and the destructor both see to that.
std::vector<InputAction*>& EnabledActions() {
    static std::vector<InputAction*> enabled;
    return enabled;
}
// Raised before any action is evaluated, so a frame_ of 0 means never evaluated, which
// WasPerformedThisFrame relies on.
unsigned long g_updateCount = 0;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// With up and right held, the modes give (0.71, 0.71), (1, 1) and the parts' own values in turn.
enum class CompositeMode { DigitalNormalized, Digital, Analog };

// "2DVector" or "2DVector(mode=2)"; the modes keep the numbers action descriptions use.
bool ParseComposite(const std::string& path, CompositeMode& mode) {
    const std::string p = Lower(path);
    if (p.rfind("2dvector", 0) != 0 && p.rfind("dpad", 0) != 0) return false;
    mode = CompositeMode::DigitalNormalized;
    if (const auto at = p.find("mode="); at != std::string::npos) {
        // Only one character after "mode=" counts: in "2DVector(mode=2)" the match is at 9 and
        // p[14] is '2'. A missing or other character falls back to the normalized mode.
        const char m = at + 5 < p.size() ? p[at + 5] : '0';
        mode = m == '1' ? CompositeMode::Digital : m == '2' ? CompositeMode::Analog : CompositeMode::DigitalNormalized;
    }
    return true;
}

float Length2(const Vec2& v) { return v.x * v.x + v.y * v.y; }
}  // namespace

InputAction::InputAction(std::string name, std::string id, InputActionType type, std::string expectedControlType)
    : name_(std::move(name)), id_(std::move(id)), type_(type), expectedControlType_(std::move(expectedControlType)) {}

InputAction::~InputAction() { std::erase(EnabledActions(), this); }

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    // Starting from rest makes a control already held at this point raise started on the next
    // update.
    last_ = Vec2{0};
    EnabledActions().push_back(this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Leaving the list before the notice makes an UpdateAll under way skip this action.
    std::erase(EnabledActions(), this);
    const bool wasMoved = Length2(last_) > 0;
    enabled_ = false;
    last_ = Vec2{0};
    if (wasMoved) {
        phase_ = InputActionPhase::Canceled;
        cancelled.Raise(CallbackContext{this, InputActionPhase::Canceled});
    }
    phase_ = InputActionPhase::Disabled;
}

// Reads the controls at the time of the call, so between updates it can differ from the value last
// reported.
Vec2 InputAction::ReadVector2() const { return enabled_ ? Compute() : Vec2{0}; }

Vec2 InputAction::Compute() const {
    Vec2 best{0};
    auto consider = [&best](const Vec2& v) {
        // The comparison is strict, so on a tie the earlier binding wins.
        if (Length2(v) > Length2(best)) best = v;
    };
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        if (b.isPartOfComposite) continue;  // read with their composite
        if (!b.isComposite) {
            consider(InputDevices::ReadControl(b.path));
            continue;
        }
        CompositeMode mode;
        if (!ParseComposite(b.path, mode)) continue;
        float up = 0, down = 0, left = 0, right = 0;
        // Parts belong to the composite just before them; the first binding that is not a part
        // ends the run.
        for (size_t k = i + 1; k < bindings_.size() && bindings_[k].isPartOfComposite; ++k) {
            float v = InputDevices::ReadControl(bindings_[k].path).x;
            if (mode != CompositeMode::Analog) v = v >= 0.5f ? 1.f : 0.f;
            const std::string part = Lower(bindings_[k].name);
            float* slot = part == "up"      ? &up
                          : part == "down"  ? &down
                          : part == "left"  ? &left
                          : part == "right" ? &right
                                            : nullptr;
            // Two parts of one direction, such as two keys both named "up", share a slot and the
            // stronger one counts.
            if (slot) *slot = std::max(*slot, v);
        }
        Vec2 v{right - left, up - down};
        // Opposite keys cancel out to zero, and normalizing a zero vector would divide by zero.
        if (mode == CompositeMode::DigitalNormalized && Length2(v) > 0) v = glm::normalize(v);
        consider(v);
    }
    return best;
}

void InputAction::Evaluate() {
    // Set before the early return, so an action whose value stays the same no longer counts as
    // performed this frame.
    frame_ = g_updateCount;
    const Vec2 now = Compute();
    if (now == last_) return;
    const bool wasMoved = Length2(last_) > 0;
    const bool isMoved = Length2(now) > 0;
    // Stored before the notices, so a handler that calls Disable finds the action moved and
    // cancelled is raised.
    last_ = now;
    if (!wasMoved && isMoved) {
        phase_ = InputActionPhase::Started;
        started.Raise(CallbackContext{this, InputActionPhase::Started});
    }
    if (isMoved) {
        phase_ = InputActionPhase::Performed;
        performedFrame_ = frame_;
        performed.Raise(CallbackContext{this, InputActionPhase::Performed});
    } else {
        phase_ = InputActionPhase::Canceled;
        cancelled.Raise(CallbackContext{this, InputActionPhase::Canceled});
        // A cancelled handler may have disabled the action, and its Disabled phase must then stay.
        if (enabled_) phase_ = InputActionPhase::Waiting;
    }
}

void InputAction::UpdateAll() {
    ++g_updateCount;
    // A handler may disable actions (or destroy their set); walk a snapshot and skip
    // whatever left the enabled list meanwhile.
    const auto snapshot = EnabledActions();
    for (InputAction* a : snapshot)
        if (std::find(EnabledActions().begin(), EnabledActions().end(), a) != EnabledActions().end()) a->Evaluate();
}

}  // namespace engine::input
