/*
 * Reads the renderers and material options from the scene's fields, then at Start checks the
 * renderers, draws one option and hands that same shared material to each of them.
 */
#include "game/scene/ApplyRandomMaterial.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kit/Utils/ListExtensions.h"

namespace game {

void ApplyRandomMaterial::Configure(engine::Fields& f) {
    f("renderers", renderers);
    // Without this key the options stay as they are; with it the list is replaced, not added to.
    if (f.Has("materialsOptions")) {
        std::vector<engine::Material> options;
        f("materialsOptions", options);
        materialsOptions.clear();
        for (auto& m : options) materialsOptions.push_back(std::make_shared<engine::Material>(std::move(m)));
    }
}

std::string ApplyRandomMaterial::ContentProblem() const {
    if (renderers.empty()) return "no renderers";
    // Start dereferences every renderer without a test of its own, so one missing among three
    // rejects the whole set and none is changed.
    if (std::any_of(renderers.begin(), renderers.end(), [](const auto& r) { return !r; })) return "a missing renderer";
    return "";
}

void ApplyRandomMaterial::Start() {
    if (const std::string problem = ContentProblem(); !problem.empty()) {
        engine::Log::Error("{}: ApplyRandomMaterial has {}", gameObject()->name(), problem);
        return;
    }
    const std::shared_ptr<engine::Material> drawn = pivra::Utils::ListExtensions::RandomItem(materialsOptions);
    // No options draw nothing; the renderers keep what they have.
    if (!drawn) return;
    for (const auto& r : renderers) r->SetSharedMaterial(drawn);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ApplyRandomMaterial)
