#pragma once
// A text that floats at its object's position and always faces the camera (speech
// bubbles, price tags). Its size is its height in metres, so it shrinks with distance.
// A part of the text between <color=NAME> (or <color=#RRGGBB>, <color=#RRGGBBAA>) and </color> is drawn in
// that colour; the rest in the label's own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextLabel3D : public Component {
    ENGINE_COMPONENT(TextLabel3D)
public:
    std::string text;
    Color color = Color::White();
    float size = 0.25f;
    Vec3 offset{0};  // from the object's position, in world units
    bool background = false;
    Color backgroundColor{0, 0, 0, 0.55f};

    void Configure(Fields& f) override;
    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    Vec3 anchor() const;

    struct Run {
        std::string text;
        Color color;
    };
    // The text as drawn: the colour tags taken out, each part with its colour.
    std::vector<Run> Runs() const;
    // What a reader of the label sees, without the tags.
    std::string PlainText() const;

protected:
    // Joins the scene's registry of its type while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
