/*
 * Converts each drag step from pixels to look units and raises it on a static event, using the
 * screen height that Start reads.
 */
#include "game/player/ControllerRotationAreaUI.h"

#include "engine/core/Fields.h"
#include "engine/core/Screen.h"

namespace game {

void ControllerRotationAreaUI::Configure(engine::Fields& f) { f("scaleFactor", scaleFactor); }

void ControllerRotationAreaUI::Start() {
    const int height = engine::Screen::height();
    // A screen that reports no height would make every drag infinite.
    RectHeight = height < 1 ? 480.f : static_cast<float>(height);
}

void ControllerRotationAreaUI::OnDrag(engine::ui::PointerEventData& e) {
    // Both axes are divided by the height, so equal movements count equally: at height 1080 and
    // factor 300, 108 pixels give 30.
    e_OnPlayerRotationControllerDrag.Raise(
        engine::Vec2{scaleFactor * e.delta.x / RectHeight, scaleFactor * e.delta.y / RectHeight});
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ControllerRotationAreaUI)
