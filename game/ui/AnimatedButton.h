#pragma once
// The screens' button: it shrinks under the finger and springs back on release, and its
// click comes only when that spring ends. A drag that starts on it goes to the scroll
// list around it, and the release that ends such a drag does not click.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class ScrollList;
}

namespace game {

class AnimatedButton : public engine::ui::Button,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(AnimatedButton)
public:
    bool _isBackButton = false;

    void Configure(engine::Fields& f) override;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // The end of a release: clicks unless a drag took the press.
    void HandleClick();
    bool WasClicked() const { return _wasClicked; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::ScrollList> _objectScrollRect;
    bool _wasClicked = false;
    bool _isDragging = false;
    engine::Vec3 _baseButtonScale{1};
};

}  // namespace game
