#include "engine/render/Light.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light)

void Light::OnEnable() { Registry<Light>::Join(this); }
void Light::OnDisable() { Registry<Light>::Leave(this); }

void Light::Configure(Fields& f) {
    std::string kind;  // "type" names the component itself in content
    f("lightType", kind);
    if (kind == "Point" || kind == "point") type = LightType::Point;
    else if (kind == "Directional" || kind == "directional") type = LightType::Directional;
    else if (!kind.empty()) Log::Warning("Light: unknown type {}", kind);
    f("color", color)("intensity", intensity)("range", range);
    // The scene's ambient light travels with its main light, so content sets it in one place.
    if (f.Has("ambientLight")) f("ambientLight", RenderSettings::ambientLight);
}

}  // namespace engine
