/*
 * Declares the calls that show and hide native pop-ups, independent of the platform behind them.
 */
#pragma once
#include <string>

namespace NativeMessages {

class IMessagesPlatform {
public:
    // Virtual because Messages deletes the implementation through this type.
    virtual ~IMessagesPlatform() = default;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) = 0;
    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) = 0;
    virtual void HideAllPopUps() = 0;
};

}  // namespace NativeMessages
