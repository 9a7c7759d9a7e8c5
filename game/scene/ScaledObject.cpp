/*
 * Pulses the scale as a chain of tweens, each completion starting the next leg, until
 * SetScaling(false) or a disable ends it. Both end scales are taken in Awake, before any pulse can
 * change them.
 */
#include "game/scene/ScaledObject.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaledObject::Configure(engine::Fields& f) {
    f("MaxScale", MaxScale)("ScaleTime", ScaleTime)("Autoscale", Autoscale);
}

void ScaledObject::Awake() {
    baseScale = transform()->localScale();
    // A base of 2 with MaxScale 1.1 gives 2.2. A restart from a half-finished pulse still aims at
    // this value, so the size does not creep.
    largeScale = baseScale * MaxScale;
}

void ScaledObject::Start() {
    if (Autoscale) SetScaling(true);
}

void ScaledObject::SetScaling(bool flag) {
    if (!flag) {
        scaling = false;
        tw.Kill();
        tw = {};
        return;
    }
    // A second start must not leave the first chain running beside the new one.
    tw.Kill();
    scaling = true;
    scaleUp = true;
    tw = engine::tween::DOScale(transform(), largeScale, ScaleTime).SetLink(this).OnComplete([this] { NextLeg(); });
}

void ScaledObject::NextLeg() {
    // Keeps a completion that arrives after a stop from starting the chain again.
    if (!scaling) return;
    scaleUp = !scaleUp;
    tw = engine::tween::DOScale(transform(), scaleUp ? largeScale : baseScale, ScaleTime)
             .SetLink(this)
             .OnComplete([this] { NextLeg(); });
}

void ScaledObject::OnDisable() { SetScaling(false); }

void ScaledObject::OnDestroy() { tw.Kill(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ScaledObject)
