#pragma once
// A drag area that feeds a device control directly from finger events: the tracked
// finger's movement in pixels (times _inputScale) is written for the frame in which it
// came, and zero from the next frame on, so a resting finger gives no input.
#include <string>

#include "engine/events/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/OnScreenControl.h"
#include "game/player/OnScreenAllowedArea.h"

namespace game {

class OnScreenDragArea : public engine::input::OnScreenControl {
    ENGINE_COMPONENT(OnScreenDragArea)
public:
    OnScreenAllowedArea _startDragAllowedArea = OnScreenAllowedArea::WholeScreen;
    engine::Vec2 _inputScale{1, 1};
    int _currentFinger = -1;  // the tracked finger's index, -1 for none
    engine::Vec2 _inputValue{0};
    engine::Vec2 _lastScreenPosition{0};
    bool _resetInputNextFrame = false;
    long _inputReceivedAtFrame = 0;

    void Configure(engine::Fields& f) override;
    const std::string& ControlPathInternal() const { return controlPath; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDown(const engine::input::Finger& finger);
    void FingerMove(const engine::input::Finger& finger);
    void FingerUp(const engine::input::Finger& finger);
    void AfterEvents();
    engine::Subscription down_, move_, up_, after_;
};

}  // namespace game
