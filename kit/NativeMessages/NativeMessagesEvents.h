#pragma once
// The receiver of the native side's button answer, on the scene object "NativeMessages"
// by which the native side finds it.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/sdk/NativeDialogReceiver.h"

namespace NativeMessages {

class NativeMessagesEvents : public engine::Component, public engine::sdk::NativeDialogReceiver {
    ENGINE_COMPONENT(NativeMessagesEvents)
public:
    static constexpr const char* ObjectName = "NativeMessages";

    // The pressed button's index. Each subscription serves one press: after a raise the
    // notice starts again with only its empty handler.
    static inline engine::Event<int> OnDialogPopUpButtonPressed = engine::Event<int>::WithEmptyHandler();

    void OnDialogPopUpCallBack(const std::string& buttonIndex) override;
};

}  // namespace NativeMessages
