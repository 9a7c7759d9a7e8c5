#pragma once
// A sprite (by name from "_Sprites/", or a plain colour when it has none), optionally
// filled only partly: from one side (horizontal, vertical) or as a clock hand sweeping
// round the centre (radial), for progress bars and rings.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
NLOHMANN_JSON_SERIALIZE_ENUM(ImageType, {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FillMethod, {{FillMethod::Horizontal, "Horizontal"},
                                          {FillMethod::Vertical, "Vertical"},
                                          {FillMethod::Radial360, "Radial360"}})

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Drawn as the disc inscribed in its rectangle (the on-screen sticks), with a ring of
    // outlineColor round it when that is not transparent.
    bool round = false;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 4.f;

    void Configure(Fields& f) override;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // held within 0..1

    // The filled part of a rectangle: for side fills the rectangle that shows, for a
    // radial fill the triangle fan (centre first) of the sweep, to be clipped to rect.
    Rect FilledRect(const Rect& rect) const;
    std::vector<Vec2> RadialFan(const Rect& rect, int segments = 48) const;

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine::ui
