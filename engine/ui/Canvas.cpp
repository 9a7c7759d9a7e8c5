/*
 * Works out how many pixels one canvas unit covers and derives the canvas size from it. While
 * enabled, a canvas is listed in the registry of its type.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Registry.h"

namespace engine::ui {

void Canvas::Configure(Fields& f) {
    f("scaleMode", scaleMode)("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight)(
        "constantScaleFactor", constantScaleFactor)("sortingOrder", sortingOrder);
}

void Canvas::Awake() { scene()->System<PointerSystem>(); }

float Canvas::scaleFactor() const {
    // A reference side of zero or less cannot be divided by, so it falls back to the constant
    // factor, and the result stays above zero for size() to divide by.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.f;
    const Vec2 screen = Screen::size();
    if (screen.x <= 0 || screen.y <= 0) return 1.f;
    // Blending in log space keeps the factor fair between a wide and a tall screen.
    const float w = std::log2(screen.x / referenceResolution.x);
    // A 3840x1080 screen against 1920x1080 gives w = 1 and h = 0; matched at 0.5 the factor is
    // 2^0.5, about 1.41.
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(math::Lerp(w, h, math::Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::size() const { return Screen::size() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that the search does not meet this canvas itself.
    const Transform* p = transform()->parent();
    return !p || CanvasOf(p->gameObject()) == nullptr;
}

ENGINE_REGISTER_COMPONENT(Canvas)

void Canvas::OnEnable() { Registry<Canvas>::Join(this); }
void Canvas::OnDisable() { Registry<Canvas>::Leave(this); }

}  // namespace engine::ui
