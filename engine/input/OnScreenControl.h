#pragma once
// Base of the on-screen controls: a widget that writes a value into a control of the
// virtual devices, named by its control path ("<Gamepad>/leftStick"), so the actions
// bound to that control see it as if a real gamepad moved. A control that goes away
// puts its control back to rest, so nothing stays pushed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::input {

class OnScreenControl : public Component {
public:
    std::string controlPath;

    void Configure(Fields& f) override;
    void SendValueToControl(const Vec2& value);
    const Vec2& sentValue() const { return sent_; }

protected:
    void OnDisable() override;

private:
    Vec2 sent_{0};
};

}  // namespace engine::input
