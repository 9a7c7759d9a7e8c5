#pragma once
// A banner that shows queued messages one after the other, each for its own time, and
// hides itself when the queue runs dry.
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class TimedMessageScreen : public BaseUIScreen {
    ENGINE_COMPONENT(TimedMessageScreen)
public:
    struct Message {
        std::string LocalizedString;
        float Duration = 0;
    };

    engine::Ref<engine::ui::RectTransform> _root;
    engine::Ref<engine::ui::Text> _messageText;
    std::deque<Message> _messages;

    void Configure(engine::Fields& f) override;

    void Enqueue(const std::string& text, float seconds);
    bool IsRunning() const { return running_; }

protected:
    void Awake() override;
    void OnDisable() override { running_ = false; }  // its run stops with it

private:
    engine::Routine DisplayRun();
    void SetRootActive(bool active);
    bool running_ = false;
};

}  // namespace game
