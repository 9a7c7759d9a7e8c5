/*
 * Folds a sign face to zero width and depth or back to full scale; each call first kills the
 * running tween, so two never pull at one transform.
 */
#include "game/store/premises/PlateModel.h"

#include "engine/core/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::PlateModel)

void PlateModel::Configure(engine::Fields& f) { f("toOutline", toOutline); }

void PlateModel::Show() {
    engine::tween::Kill(transform());
    engine::tween::DOScale(transform(), engine::Vec3{1, 1, 1}, turnTime);
}

void PlateModel::Hide() {
    engine::tween::Kill(transform());
    engine::tween::DOScale(transform(), engine::Vec3{0, 1, 0}, turnTime);
}

}  // namespace game
