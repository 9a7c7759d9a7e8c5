#pragma once
// An action of an action set: a named intent ("Move") with bindings to device controls
// by path. A pass-through action reports every change of its value: it is started when
// the value leaves rest, performed on every change (the first one included) and
// cancelled when the value comes back to rest or the action is disabled while moved.
// Where several bindings are moved at once, the one moved furthest wins.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace engine::input {

class InputAction;
class InputActionMap;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputBinding {
    std::string name;  // a composite's name ("WASD") or a part's name ("up")
    std::string id;
    std::string path;    // a control path, or the composite kind ("2DVector")
    std::string action;  // the action's name within its map
    std::string groups, interactions, processors;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

// What a phase notice hands its handlers.
struct CallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    template <class T>
    T ReadValue() const;
};

class InputAction {
public:
    InputAction(std::string name, std::string id, InputActionType type, std::string expectedControlType);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    InputActionMap* actionMap() const { return map_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    void AddBinding(InputBinding b) { bindings_.push_back(std::move(b)); }

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> cancelled;

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }

    // The value the bound controls give now; zero while disabled.
    template <class T>
    T ReadValue() const;
    Vec2 ReadVector2() const;
    // The phases are worked out once a frame, after the frame's events reached the devices.
    bool WasPerformedThisFrame() const { return performedFrame_ == frame_ && frame_ != 0; }

    // Runs the phase notices of every enabled action (the input system calls it).
    static void UpdateAll();

private:
    friend class InputActionMap;
    void Evaluate();
    Vec2 Compute() const;

    std::string name_, id_;
    InputActionType type_;
    std::string expectedControlType_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vec2 last_{0};
    unsigned long frame_ = 0, performedFrame_ = 0;
};

template <>
inline Vec2 InputAction::ReadValue<Vec2>() const {
    return ReadVector2();
}
template <>
inline float InputAction::ReadValue<float>() const {
    return ReadVector2().x;
}
template <>
inline bool InputAction::ReadValue<bool>() const {
    return ReadVector2().x > 0.5f;
}
template <class T>
T CallbackContext::ReadValue() const {
    return action ? action->ReadValue<T>() : T{};
}

}  // namespace engine::input
