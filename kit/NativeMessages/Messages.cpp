/*
 * Creates the message platform and its receiver object on demand, and keeps both in static
 * members.
 */
#include "kit/NativeMessages/Messages.h"

#include "engine/core/Scene.h"
#include "kit/NativeMessages/MessagesPlatformNull.h"

namespace NativeMessages {

IMessagesPlatform* Messages::Instance() {
    if (!platform_) platform_ = MessagesPlatformFactory::Create();
    if (!receiver_) {
        // Without a current scene the receiver stays empty, and the next call tries again.
        if (auto* scene = engine::Scene::Current()) {
            auto* object = scene->CreateGameObject(NativeMessagesEvents::ObjectName);
            object->DontDestroyOnLoad();
            receiver_ = object->AddComponent<NativeMessagesEvents>();
        }
    }
    return platform_.get();
}

void Messages::Reset() {
    platform_.reset();
    receiver_.Reset();
    // The event is static, so its subscribers would outlive the receiver.
    NativeMessagesEvents::OnDialogPopUpButtonPressed = engine::Event<int>::WithEmptyHandler();
}

}  // namespace NativeMessages
