#pragma once
// Draws an outline around the meshes of its object and its children, for the object the
// player has in focus. Modes: OutlineAll (seen through everything), OutlineVisible (only
// where the mesh is visible), OutlineHidden (only where something covers it),
// OutlineAndSilhouette (the outline, plus the covered parts filled), SilhouetteOnly
// (only the covered parts filled). Width is in screen pixels.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline : public Component {
    ENGINE_COMPONENT(Outline)
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    Mode OutlineMode = Mode::OutlineAll;
    Color OutlineColor = Color::White();
    float OutlineWidth = 2.f;

    void Configure(Fields& f) override;
    static bool ParseMode(std::string_view name, Mode& out);

protected:
    // Joins the scene's registry of its type while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
