#pragma once
// When the scene starts, gives every one of its renderers the same material, drawn at
// random from the options set in the scene (so a row of objects varies between runs
// but each object stays of one colour).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class ApplyRandomMaterial : public engine::Component {
    ENGINE_COMPONENT(ApplyRandomMaterial)
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<std::shared_ptr<engine::Material>> materialsOptions;

    // materialsOptions: a list of materials as renderers take them ({"color": "#cc3333"}).
    void Configure(engine::Fields& f) override;
    std::string ContentProblem() const;

protected:
    void Start() override;
};

}  // namespace game
