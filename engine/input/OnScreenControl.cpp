/*
 * Passes a widget's value to the device control named by controlPath and remembers the last one
 * sent, so that disabling the widget can undo it.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"

namespace engine::input {

void OnScreenControl::Configure(Fields& f) {
    f("controlPath", controlPath);
    if (!controlPath.empty() && !InputDevices::IsValidPath(controlPath))
        Log::Warning("on-screen control: {} names no device control", controlPath);
}

void OnScreenControl::SendValueToControl(const Vec2& value) {
    sent_ = value;
    if (!controlPath.empty()) InputDevices::WriteControl(controlPath, value);
}

void OnScreenControl::OnDisable() {
    // A control already at rest is not written again.
    if (sent_ != Vec2{0}) SendValueToControl(Vec2{0});
}

}  // namespace engine::input
