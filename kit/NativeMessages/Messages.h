#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "kit/NativeMessages/IMessagesPlatform.h"
#include "kit/NativeMessages/NativeMessagesEvents.h"

namespace NativeMessages {

class Messages {
public:
    // The platform, made on first use. Its receiver object is made in the current scene
    // when there is none yet or it was destroyed.
    static IMessagesPlatform* Instance();
    static NativeMessagesEvents* Receiver() { return receiver_.get(); }
    // No platform, no receiver and no one waiting for a button (tests).
    static void Reset();

private:
    static inline std::unique_ptr<IMessagesPlatform> platform_;
    static inline engine::Ref<NativeMessagesEvents> receiver_;
};

}  // namespace NativeMessages
