/*
 * Turns drag movement into a control value that lasts one frame. OnDrag sends the scaled delta and
 * notes the frame; AfterEvents, called after each frame's events while the component is enabled,
 * sends zero once a frame passes without a drag.
 */
#include "engine/input/OnScreenDrag.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace engine::input {

void OnScreenDrag::Configure(Fields& f) {
    OnScreenControl::Configure(f);
    f("inputScale", inputScale);
}

void OnScreenDrag::OnEnable() {
    afterEvents_ = scene()->System<InputSystem>().onAfterEvents.Subscribe([this] { AfterEvents(); });
}

void OnScreenDrag::OnDisable() {
    afterEvents_.Reset();
    pending_ = false;
    OnScreenControl::OnDisable();
}

void OnScreenDrag::OnBeginDrag(ui::PointerEventData&) {}

void OnScreenDrag::OnDrag(ui::PointerEventData& e) {
    SendValueToControl(Vec2{e.delta.x * inputScale.x, e.delta.y * inputScale.y});
    receivedFrame_ = Time::frameCount();
    pending_ = true;
}

void OnScreenDrag::OnEndDrag(ui::PointerEventData&) {
    pending_ = false;
    SendValueToControl(Vec2{0});
}

void OnScreenDrag::AfterEvents() {
    // A drag in frame 10 survives that frame's call, so the actions see it; in frame 11 zero is
    // sent, unless a new drag has moved receivedFrame_ to 11.
    if (pending_ && Time::frameCount() > receivedFrame_) {
        pending_ = false;
        SendValueToControl(Vec2{0});
    }
}

ENGINE_REGISTER_COMPONENT(OnScreenDrag)

}  // namespace engine::input
