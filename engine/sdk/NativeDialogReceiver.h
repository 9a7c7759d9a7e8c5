#pragma once
// A component that hears the pressed button of a native dialog. The platform finds the
// receiver by its scene object's name, the way a native side addresses the game.
#include <string>

namespace engine::sdk {

class NativeDialogReceiver {
public:
    virtual ~NativeDialogReceiver() = default;
    // The button index as the native side sends it: text, not yet checked to be a number.
    virtual void OnDialogPopUpCallBack(const std::string& buttonIndex) = 0;
};

}  // namespace engine::sdk
