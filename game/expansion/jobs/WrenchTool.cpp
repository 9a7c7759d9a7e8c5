/*
 * Swings the pivot with an endless tween between its start and stop calls. Both kill the running
 * tween first, so there is never more than one on the pivot.
 */
#include "game/expansion/jobs/WrenchTool.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WrenchTool)

void WrenchTool::Configure(engine::Fields& f) { f("pivot", pivot)("rotateVector", rotateVector)("duration", duration); }

void WrenchTool::StartUseAnimation() {
    if (!pivot) return;
    engine::tween::Kill(pivot->transform());
    // With the default 0.25 s, out and back take 0.5 s; the link ends the endless loop together
    // with this component.
    engine::tween::DOLocalRotate(pivot->transform(), rotateVector, duration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(this);
}

void WrenchTool::StopUseAnimation() {
    if (!pivot) return;
    // Killing the tween leaves the pivot in mid-swing, so the rest pose is set by hand.
    engine::tween::Kill(pivot->transform());
    pivot->transform()->SetLocalPosition(engine::Vec3{0});
    pivot->transform()->SetLocalEulerAngles(engine::Vec3{0});
}

}  // namespace game
