#pragma once
// Hands a native dialog's answer to the receivers on the named scene object. A platform
// with dialogs calls this on the main thread (through MainThread::Post from its own).
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace engine::sdk {

class NativeDialogAnswer {
public:
    // The number of receivers reached; 0 when no active object has that name.
    static int Send(Scene& scene, std::string_view objectName, const std::string& buttonIndex);
};

}  // namespace engine::sdk
