#pragma once
// One set of accessories of the showcase, shown or hidden together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class VexaTestAccessoriesPack : public engine::Component {
    ENGINE_COMPONENT(VexaTestAccessoriesPack)
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjectsArray;

    void Configure(engine::Fields& f) override;
    void SetAllObjectsVisibility(bool visible);

protected:
    void Start() override;
};

}  // namespace game
