#pragma once
// The platform of a system without native message boxes: each call only reports, on the
// engine's error log, that there are none.
#include <memory>

#include "engine/sdk/UnsupportedNativeDialogs.h"
#include "kit/NativeMessages/IMessagesPlatform.h"

namespace NativeMessages {

class MessagesPlatformNull : public IMessagesPlatform {
public:
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no) override {
        dialogs_.ShowDialog(title, message, yes, no);
    }
    void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) override {
        dialogs_.ShowMessage(title, message, ok);
    }
    void HideAllPopUps() override { dialogs_.HideAllPopUps(); }

private:
    engine::sdk::UnsupportedNativeDialogs dialogs_;
};

class MessagesPlatformFactory {
public:
    static std::unique_ptr<IMessagesPlatform> Create() { return std::make_unique<MessagesPlatformNull>(); }
};

}  // namespace NativeMessages
