#pragma once
// A text that floats at its object's position and always faces the camera (speech
// bubbles, price tags). Its size is its height in metres, so it shrinks with distance.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextLabel3D : public Component {
    ENGINE_COMPONENT(TextLabel3D)
public:
    std::string text;
    Color color = Color::White();
    float size = 0.25f;
    Vec3 offset{0};       // from the object's position, in world units
    bool background = false;
    Color backgroundColor{0, 0, 0, 0.55f};

    void Configure(Fields& f) override;
    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    Vec3 anchor() const;

protected:
    // Joins the scene's registry of its type while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
