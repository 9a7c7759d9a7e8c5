#pragma once
// A screen area whose drags write into a control: each drag event writes the finger's
// movement in pixels times inputScale, and the value holds only for the frame in which
// it came, so a finger that rests gives zero from the next frame on.
#include "engine/events/Event.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventHandlers.h"

namespace engine::input {

class OnScreenDrag : public OnScreenControl,
                     public ui::IBeginDragHandler,
                     public ui::IDragHandler,
                     public ui::IEndDragHandler {
    ENGINE_COMPONENT(OnScreenDrag)
public:
    Vec2 inputScale{1, 1};

    void Configure(Fields& f) override;

    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AfterEvents();
    long receivedFrame_ = -1;
    bool pending_ = false;
    Subscription afterEvents_;
};

}  // namespace engine::input
