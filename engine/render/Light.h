#pragma once
// A light on a scene object: directional lights shine along the object's forward axis,
// point lights from its position out to their range.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.f;
    float range = 10.f;  // point lights

    void Configure(Fields& f) override;

protected:
    // Joins the scene's registry of its type while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

// Light that reaches every surface whatever the lights; scenes may change it.
struct RenderSettings {
    static inline Color ambientLight{0.38f, 0.38f, 0.42f, 1.f};
};

}  // namespace engine
