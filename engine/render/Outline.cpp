/*
 * Reads an outline's mode, colour and width from content for Renderer::Render to draw, and keeps
 * the component in its type's registry while it is enabled.
 */
#include "engine/render/Outline.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Outline)

void Outline::OnEnable() { Registry<Outline>::Join(this); }
void Outline::OnDisable() { Registry<Outline>::Leave(this); }

// Names must match exactly. With no match out is left untouched, so Configure keeps the mode it
// had and logs a warning.
bool Outline::ParseMode(std::string_view name, Mode& out) {
    static const std::pair<std::string_view, Mode> kModes[] = {{"OutlineAll", Mode::OutlineAll},
                                                               {"OutlineVisible", Mode::OutlineVisible},
                                                               {"OutlineHidden", Mode::OutlineHidden},
                                                               {"OutlineAndSilhouette", Mode::OutlineAndSilhouette},
                                                               {"SilhouetteOnly", Mode::SilhouetteOnly}};
    for (const auto& [n, m] : kModes)
        if (n == name) {
            out = m;
            return true;
        }
    return false;
}

void Outline::Configure(Fields& f) {
    std::string mode;
    f("mode", mode);
    if (!mode.empty() && !ParseMode(mode, OutlineMode)) Log::Warning("Outline: unknown mode {}", mode);
    f("color", OutlineColor)("width", OutlineWidth);
    // At width 0 the renderer skips the outline itself, but the silhouette modes still fill the
    // covered parts.
    OutlineWidth = std::clamp(OutlineWidth, 0.f, 10.f);
}

}  // namespace engine
