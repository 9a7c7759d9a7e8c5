/*
 * Follows one finger at a time and writes its scaled movement to the control. OnEnable subscribes
 * the handlers: FingerDown claims a finger, FingerMove sends the step since the last position,
 * FingerUp frees the slot, and AfterEvents writes zero once a later frame has come. The tracked
 * index and the last position link these handlers, and OnDisable drops the subscriptions.
 */
#include "game/player/OnScreenDragArea.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace game {

void OnScreenDragArea::Configure(engine::Fields& f) {
    OnScreenControl::Configure(f);
    f("_controlPath", controlPath)("_startDragAllowedArea", _startDragAllowedArea)("_inputScale", _inputScale);
}

void OnScreenDragArea::OnEnable() {
    OnScreenControl::OnEnable();
    auto& input = scene()->System<engine::input::InputSystem>();
    down_ = input.onFingerDown.Subscribe([this](const engine::input::Finger& f) { FingerDown(f); });
    move_ = input.onFingerMove.Subscribe([this](const engine::input::Finger& f) { FingerMove(f); });
    up_ = input.onFingerUp.Subscribe([this](const engine::input::Finger& f) { FingerUp(f); });
    // The per-frame rest step runs after the frame's events and before the actions read.
    after_ = input.onAfterEvents.Subscribe([this] { AfterEvents(); });
    // A finger-up that came while the component was off was not heard, and an index left from then
    // would block new fingers.
    _currentFinger = -1;
}

void OnScreenDragArea::OnDisable() {
    OnScreenControl::OnDisable();
    for (auto* s : {&down_, &move_, &up_, &after_}) s->Reset();
}

void OnScreenDragArea::FingerDown(const engine::input::Finger& finger) {
    if (_currentFinger >= 0) return;
    // Only the starting point is tested; a finger claimed here may later leave the area and still
    // be followed.
    if (!OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(_startDragAllowedArea, finger.screenPosition)) return;
    _currentFinger = finger.index;
    _lastScreenPosition = finger.screenPosition;
}

void OnScreenDragArea::FingerMove(const engine::input::Finger& finger) {
    if (finger.index != _currentFinger) return;
    const engine::Vec2 delta = finger.screenPosition - _lastScreenPosition;
    _inputValue = delta;
    // Only the sent value is scaled. A move from (100, 200) to (110, 195) with scale (2, 1) stores
    // (10, -5) and sends (20, -5).
    SendValueToControl(engine::Vec2{delta.x * _inputScale.x, delta.y * _inputScale.y});
    _resetInputNextFrame = true;
    _inputReceivedAtFrame = engine::Time::frameCount();
    _lastScreenPosition = finger.screenPosition;
}

void OnScreenDragArea::FingerUp(const engine::input::Finger& finger) {
    if (finger.index != _currentFinger) return;
    _currentFinger = -1;
    SendValueToControl(engine::Vec2{0});
}

void OnScreenDragArea::AfterEvents() {
    // For a move in frame 10 the test 10 > 10 fails, so the value lasts through that frame; in
    // frame 11 it is replaced by zero unless a new move has updated the frame number.
    if (_currentFinger >= 0 && _resetInputNextFrame && engine::Time::frameCount() > _inputReceivedAtFrame) {
        SendValueToControl(engine::Vec2{0});
        _inputValue = engine::Vec2{0};
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::OnScreenDragArea)
