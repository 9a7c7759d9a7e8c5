#include "game/ui/TimedMessageScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TimedMessageScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("_root", _root)("_messageText", _messageText);
}

void TimedMessageScreen::Awake() {
    BaseUIScreen::Awake();
    SetRootActive(false);
}

void TimedMessageScreen::SetRootActive(bool active) {
    if (_root) _root->gameObject()->SetActive(active);
}

void TimedMessageScreen::Enqueue(const std::string& text, float seconds) {
    _messages.push_back({text, seconds});
    // One run at a time: a message queued while the last one is on screen waits its turn
    // instead of starting a second run that the first would cut short.
    if (!running_) StartCoroutine(DisplayRun());
}

engine::Routine TimedMessageScreen::DisplayRun() {
    running_ = true;
    SetRootActive(true);
    while (!_messages.empty()) {
        const Message message = _messages.front();
        _messages.pop_front();
        if (_messageText) _messageText->SetText(message.LocalizedString);
        co_await engine::Wait{message.Duration};
    }
    SetRootActive(false);
    running_ = false;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TimedMessageScreen)
