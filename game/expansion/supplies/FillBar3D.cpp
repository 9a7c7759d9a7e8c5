#include "game/expansion/supplies/FillBar3D.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FillBar3D)

void FillBar3D::Configure(engine::Fields& f) { f("fill", fill)("length", length); }

void FillBar3D::UpdateValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    if (!fill) return;
    engine::Transform* t = fill->transform();
    engine::Vec3 scale = t->localScale();
    engine::Vec3 position = t->localPosition();
    // An empty bar keeps a sliver, so the fill never turns inside out.
    scale.x = std::max(value_, 0.001f) * length;
    position.x = (scale.x - length) / 2.f;
    t->SetLocalScale(scale);
    t->SetLocalPosition(position);
}

}  // namespace game
