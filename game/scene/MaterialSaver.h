#pragma once
// Remembers a renderer's materials so they can be swapped for one material in every
// slot (the placing colours of furniture and floor vehicles) and put back afterwards.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class MaterialSaver : public engine::Component {
    ENGINE_COMPONENT(MaterialSaver)
public:
    engine::Ref<engine::MeshRenderer> rend;
    std::vector<std::shared_ptr<engine::Material>> storedMaterial;

    void Init(engine::MeshRenderer* renderer);
    void SetNewMaterial(std::shared_ptr<engine::Material> material);
    void RestoreOriginal();
};

}  // namespace game
