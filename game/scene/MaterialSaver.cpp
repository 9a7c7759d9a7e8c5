/*
 * Init records the renderer and its materials, and the other two methods swap and restore them;
 * without a renderer they do nothing.
 */
#include "game/scene/MaterialSaver.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void MaterialSaver::Init(engine::MeshRenderer* renderer) {
    // Calling this during a swap would store the swapped materials as the originals.
    rend = renderer;
    storedMaterial = renderer ? renderer->sharedMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
}

void MaterialSaver::SetNewMaterial(std::shared_ptr<engine::Material> material) {
    engine::MeshRenderer* r = rend.get();
    if (!r) return;
    // The slot count is kept: three slots get three references to one material.
    r->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(r->sharedMaterials().size(), material));
}

void MaterialSaver::RestoreOriginal() {
    if (engine::MeshRenderer* r = rend.get()) r->SetSharedMaterials(storedMaterial);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::MaterialSaver)
