#pragma once
// The devices the actions read: the keyboard and one virtual gamepad. Every control is
// addressed by a path such as "<Keyboard>/w" or "<Gamepad>/leftStick"; a button reads
// (1, 0) while held, a stick its 2D value. Paths compare without regard to case, as
// action descriptions are written by hand.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine::input {

class InputDevices {
public:
    // A path names a known device ("<Keyboard>" or "<Gamepad>") and a control.
    static bool IsValidPath(std::string_view path);
    // The value of a control; zero for a control never written or an unknown path.
    static Vec2 ReadControl(std::string_view path);
    static void WriteControl(std::string_view path, const Vec2& value);

    // Keys by control name ("w", "space", "1", "leftArrow").
    static void SetKey(std::string_view key, bool down);
    static bool IsKeyDown(std::string_view key);

    // Gamepad controls by name ("leftStick", "rightStick", "buttonSouth").
    static void SetGamepad(std::string_view control, const Vec2& value);
    static Vec2 Gamepad(std::string_view control);

    // Every control back to rest (a new test, focus lost).
    static void Reset();
    // Grows on every change, so readers can tell whether anything moved.
    static unsigned long Version() { return version_; }

    static std::string Normalise(std::string_view path);

private:
    static std::unordered_map<std::string, Vec2>& Controls();
    static inline unsigned long version_ = 0;
};

}  // namespace engine::input
