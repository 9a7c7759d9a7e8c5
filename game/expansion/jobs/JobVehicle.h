#pragma once
// A job's vehicle on its lift: a model with a paint picked from its own colours, painted on
// a material of its own so no other vehicle changes with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class JobVehicle : public engine::Component {
    ENGINE_COMPONENT(JobVehicle)
public:
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    // Which of the body's materials is the paint.
    int bodyMaterialIndex = 0;
    std::vector<engine::Color> colors;

    void Configure(engine::Fields& f) override;

    // An index the colours do not hold leaves the paint as it is.
    void SetBodyColor(int index);
    // A uniformly random one of the colours; -1 when there are none.
    void SetRandomBodyColor(int& index);
    void SetBodyColor(const engine::Color& color);
};

}  // namespace game
