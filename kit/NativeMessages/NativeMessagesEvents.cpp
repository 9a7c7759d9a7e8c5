/*
 * Turns the native side's text answer into a button index and raises it once to the waiting
 * subscribers, who are then dropped.
 */
#include "kit/NativeMessages/NativeMessagesEvents.h"

#include "engine/core/Log.h"
#include "kit/Utils/NumberText.h"

namespace NativeMessages {

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    engine::Log::Info("BUTTON PRESSED: " + buttonIndex);
    const auto index = pivra::Utils::NumberText::ToInt32(buttonIndex);
    // Text that yields no index leaves the subscribers waiting.
    if (!index) return;
    OnDialogPopUpButtonPressed.Raise(*index);
    OnDialogPopUpButtonPressed = engine::Event<int>::WithEmptyHandler();
}

}  // namespace NativeMessages

ENGINE_REGISTER_COMPONENT(NativeMessages::NativeMessagesEvents)
