/*
 * Loads the settings of graphics and images, and turns an image's fill into geometry. Content and
 * code both set the fill through SetFillAmount, so FilledRect and RadialFan can count on a
 * fraction within 0..1. Those two only read the image: the first answers for side fills, the
 * second for the clock sweep.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Graphic::Configure(Fields& f) { f("color", color)("raycastTarget", raycastTarget); }

void Image::Configure(Fields& f) {
    Graphic::Configure(f);
    // The fill passes through a local so that a value from content is clamped by SetFillAmount
    // like any other.
    float fill = fillAmount_;
    f("sprite", sprite)("type", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)(
        "fillClockwise", fillClockwise)("fillAmount", fill)("round", round)("outlineColor", outlineColor)(
        "outlineWidth", outlineWidth);
    SetFillAmount(fill);
}

// NaN and both infinities give 0, so the result of a division by zero shows an empty bar.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? math::Clamp01(amount) : 0.f; }

// A radial fill gets the whole rectangle back, as its shape comes from RadialFan.
Rect Image::FilledRect(const Rect& rect) const {
    if (type != ImageType::Filled) return rect;
    Rect r = rect;
    if (fillMethod == FillMethod::Horizontal) {
        // With x from 10 to 110 and a fill of 0.25, w is 25: origin 0 keeps 10..35, origin 1 keeps
        // 85..110.
        const float w = rect.width() * fillAmount_;
        if (fillOrigin == 1) r.min.x = rect.max.x - w;
        else r.max.x = rect.min.x + w;
    } else if (fillMethod == FillMethod::Vertical) {
        const float h = rect.height() * fillAmount_;
        if (fillOrigin == 1) r.min.y = rect.max.y - h;
        else r.max.y = rect.min.y + h;
    }
    return r;
}

std::vector<Vec2> Image::RadialFan(const Rect& rect, int segments) const {
    std::vector<Vec2> fan;
    if (fillAmount_ <= 0.f) return fan;
    const Vec2 c = rect.center();
    // Long enough to reach the corners; the drawing clips it to the rectangle.
    const float radius = glm::length(rect.size()) * 0.5f + 1.f;
    // Angles run counter-clockwise from +x, y up.
    const float start = fillOrigin == 1 ? 0.f : fillOrigin == 2 ? 90.f : fillOrigin == 3 ? 180.f : 270.f;
    const float sweep = 360.f * fillAmount_ * (fillClockwise ? -1.f : 1.f);
    // The steps shrink with the fill: 48 segments at 0.25 give 12 steps, so 13 rim points after
    // the centre. At least one step keeps the division by n valid.
    const int n = std::max(1, static_cast<int>(std::ceil(segments * fillAmount_)));
    fan.push_back(c);
    for (int i = 0; i <= n; ++i) {
        const float a = (start + sweep * static_cast<float>(i) / static_cast<float>(n)) * math::Deg2Rad;
        fan.push_back(c + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return fan;
}

ENGINE_REGISTER_COMPONENT(Image)

}  // namespace engine::ui
