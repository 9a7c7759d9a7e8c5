/*
 * Moves the fryer between a resting and a cooking pose with tweens. Both ends of a run go through
 * Play, which takes the basket height and the oil's vertical scale to reach.
 */
#include "game/store/cooking/FrierCookingMachineAnim.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FrierCookingMachineAnim)

void FrierCookingMachineAnim::Configure(engine::Fields& f) {
    f("shelvesContainers", shelvesContainers)("defaultShelvesYPosition", defaultShelvesYPosition)(
        "cookingShelvesYPosition", cookingShelvesYPosition)("fryoil", fryoil)("defaultFryoilScale", defaultFryoilScale);
}

void FrierCookingMachineAnim::Start() {
    // The oil is only there while the fryer works.
    if (!fryoil) return;
    engine::Vec3 s = fryoil->transform()->localScale();
    // Flattens the height alone; the oil keeps its width and depth, and Play raises it from here.
    s.y = 0;
    fryoil->transform()->SetLocalScale(s);
}

void FrierCookingMachineAnim::Play(float basketY, float oilScaleY) {
    for (const auto& basket : shelvesContainers) {
        if (!basket) continue;
        engine::Transform* t = basket->transform();
        // Starts from the basket's own position, so baskets side by side share a height but keep
        // their places.
        engine::Vec3 to = t->localPosition();
        to.y = basketY;
        engine::tween::DOLocalMove(t, to, basketTime);
    }
    if (!fryoil) return;
    engine::Transform* oil = fryoil->transform();
    engine::Vec3 to = oil->localScale();
    to.y = oilScaleY;
    engine::tween::DOScale(oil, to, oilTime);
}

}  // namespace game
