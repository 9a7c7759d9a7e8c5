#pragma once
// The root of an interface: its children are laid out in canvas units, which are
// pixels times the scale factor. With ScaleWithScreenSize the factor follows the screen
// against a reference resolution, matching its width (0), height (1) or a blend, so a
// screen designed once fits every resolution. Higher sorting orders draw on top.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
NLOHMANN_JSON_SERIALIZE_ENUM(CanvasScaleMode, {{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                               {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}})

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.f;
    int sortingOrder = 0;

    void Configure(Fields& f) override;

    // Pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // Its size in canvas units, and its whole rectangle (origin 0).
    Vec2 size() const;
    Rect rect() const { return {Vec2{0}, size()}; }
    // Not inside another canvas.
    bool isRootCanvas() const;

protected:
    void Awake() override;
    void OnEnable() override;  // joins the scene's registry of its type
    void OnDisable() override;
};

}  // namespace engine::ui
