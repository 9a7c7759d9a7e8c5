#pragma once
// Native message boxes. A platform that has them answers a pressed button later by a
// message to a scene object found by name (NativeDialogAnswer); the desktop has none,
// so only the platform that reports itself unsupported exists.
#include <string>

namespace engine::sdk {

class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;
    virtual bool IsSupported() const = 0;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) = 0;
    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) = 0;
    virtual void HideAllPopUps() = 0;
};

}  // namespace engine::sdk
