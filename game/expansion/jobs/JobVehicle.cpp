/*
 * Paints the body of a job vehicle by giving one material slot its own coloured copy. Choosing by
 * index or at random both end in the overload that takes a colour, which does the work.
 */
#include "game/expansion/jobs/JobVehicle.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobVehicle)

void JobVehicle::Configure(engine::Fields& f) {
    f("bodyRenderer", bodyRenderer)("bodyMaterialIndex", bodyMaterialIndex)("colors", colors);
}

void JobVehicle::SetBodyColor(int index) {
    // An index outside the list, such as the -1 of a job without a colour, leaves the paint as it
    // is.
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) return;
    SetBodyColor(colors[static_cast<size_t>(index)]);
}

void JobVehicle::SetRandomBodyColor(int& index) {
    // The caller gets -1 back when there are no colours to draw from.
    index = -1;
    if (colors.empty()) return;
    index = engine::Random::Simulation().Range(0, static_cast<int>(colors.size()));
    SetBodyColor(index);
}

void JobVehicle::SetBodyColor(const engine::Color& color) {
    if (!bodyRenderer || bodyMaterialIndex < 0) return;
    auto materials = bodyRenderer->sharedMaterials();
    if (static_cast<size_t>(bodyMaterialIndex) >= materials.size()) return;
    const auto& paint = materials[static_cast<size_t>(bodyMaterialIndex)];
    // The material may be shared with other renderers, so the colour goes on a copy; writing to
    // the original would repaint those too. An empty slot gets a new default material.
    auto own = paint ? std::make_shared<engine::Material>(*paint) : std::make_shared<engine::Material>();
    own->color = color;
    materials[static_cast<size_t>(bodyMaterialIndex)] = std::move(own);
    bodyRenderer->SetSharedMaterials(std::move(materials));
}

}  // namespace game
