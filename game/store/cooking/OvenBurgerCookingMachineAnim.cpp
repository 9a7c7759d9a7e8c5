/*
 * Swaps one renderer's material between a working and a resting look, both read from the
 * configuration.
 */
#include "game/store/cooking/OvenBurgerCookingMachineAnim.h"

#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::OvenBurgerCookingMachineAnim)

void OvenBurgerCookingMachineAnim::Configure(engine::Fields& f) {
    f("renderer", renderer);
    // Fields without this material leave the member as it was.
    if (auto m = engine::ReadMaterial(f, "notWorkingMaterial")) notWorkingMaterial = m;
    if (auto m = engine::ReadMaterial(f, "workingMaterial")) workingMaterial = m;
}

void OvenBurgerCookingMachineAnim::Show(const std::shared_ptr<engine::Material>& material) {
    // If either is missing, the oven keeps its present look.
    if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace game
