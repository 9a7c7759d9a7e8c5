#pragma once
// The look area of the one-stick layout: every drag over it is announced, scaled so that
// a drag over the whole screen height adds up to scaleFactor.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class ControllerRotationAreaUI : public engine::Component,
                                 public engine::ui::IBeginDragHandler,
                                 public engine::ui::IDragHandler,
                                 public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ControllerRotationAreaUI)
public:
    // Never without a handler.
    static inline engine::Event<engine::Vec2> e_OnPlayerRotationControllerDrag =
        engine::Event<engine::Vec2>::WithEmptyHandler();

    float RectHeight = 480.f;
    float scaleFactor = 300.f;

    void Configure(engine::Fields& f) override;
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData&) override {}

protected:
    void Start() override;
};

}  // namespace game
