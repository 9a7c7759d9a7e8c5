/*
 * Keeps the last written value of each control in one shared table keyed by normalised path.
 * Writers and readers both go through Normalise, so "<Keyboard>/W" and "<keyboard>/w" reach the
 * same entry.
 */
#include "engine/input/InputDevices.h"

#include <cctype>

namespace engine::input {

std::string InputDevices::Normalise(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        // Whitespace is dropped anywhere in the path; the cast is needed because a negative char
        // is undefined for isspace and tolower.
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

std::unordered_map<std::string, Vec2>& InputDevices::Controls() {
    static std::unordered_map<std::string, Vec2> controls;
    return controls;
}

bool InputDevices::IsValidPath(std::string_view path) {
    const std::string p = Normalise(path);
    // The size test demands a control name, so "<Gamepad>/" alone is refused.
    for (const std::string_view device : {"<keyboard>/", "<gamepad>/"})
        if (p.size() > device.size() && p.compare(0, device.size(), device) == 0) return true;
    return false;
}

Vec2 InputDevices::ReadControl(std::string_view path) {
    const auto& c = Controls();
    // Uses find rather than operator[], so reading never adds an entry.
    const auto it = c.find(Normalise(path));
    return it == c.end() ? Vec2{0} : it->second;
}

void InputDevices::WriteControl(std::string_view path, const Vec2& value) {
    if (!IsValidPath(path)) return;
    auto& slot = Controls()[Normalise(path)];
    // Writing the same value again leaves the version as it was.
    if (slot != value) ++version_;
    slot = value;
}

void InputDevices::SetKey(std::string_view key, bool down) {
    WriteControl(std::string("<Keyboard>/").append(key), down ? Vec2{1, 0} : Vec2{0});
}

bool InputDevices::IsKeyDown(std::string_view key) {
    return ReadControl(std::string("<Keyboard>/").append(key)).x > 0.5f;
}

void InputDevices::SetGamepad(std::string_view control, const Vec2& value) {
    WriteControl(std::string("<Gamepad>/").append(control), value);
}

Vec2 InputDevices::Gamepad(std::string_view control) { return ReadControl(std::string("<Gamepad>/").append(control)); }

void InputDevices::Reset() {
    Controls().clear();
    // The version rises even if the table was already empty.
    ++version_;
}

}  // namespace engine::input
