/*
 * Watches the screen's height-to-width ratio in LateUpdate and rescales the object when it
 * changes, by an amount that grows with the distance from the reference ratio.
 */
#include "game/scene/ScreenRatioScaler.h"

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace game {

void ScreenAspectScaler::Configure(engine::Fields& f) {
    f("referenceScreenSize", referenceScreenSize)("referenceScale", referenceScale)("scale", scale);
}

std::string ScreenAspectScaler::ContentProblem() const {
    // A side of 0 would divide by nothing and scale the object to infinity.
    return referenceScreenSize.x > 0 && referenceScreenSize.y > 0 ? "" : "a reference screen size without both sides";
}

engine::Vec3 ScreenAspectScaler::ScaleFor(float ratio) const {
    // With a reference of 1000 by 2000, a screen ratio of 1.5 and scale 0.5, this is (2 - 1.5) *
    // 0.5 = 0.25, added to every axis.
    const float d = (referenceScreenSize.y / referenceScreenSize.x - ratio) * scale;
    return referenceScale + engine::Vec3{d};
}

void ScreenAspectScaler::LateUpdate() {
    // A screen without a size gives no usable ratio, so the last scale stays.
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // The tolerance is the smallest positive float, so in effect just an unchanged ratio is
    // skipped.
    if (std::fabs(ratio - lastAspectRatio) <= std::numeric_limits<float>::denorm_min()) return;
    if (const std::string problem = ContentProblem(); !problem.empty()) {
        if (!reported_) engine::Log::Error("{}: ScreenAspectScaler has {}", gameObject()->name(), problem);
        reported_ = true;
        // lastAspectRatio is left alone here, so the check runs again next frame, while the error
        // is logged once.
        return;
    }
    transform()->SetLocalScale(ScaleFor(ratio));
    lastAspectRatio = ratio;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ScreenAspectScaler)
