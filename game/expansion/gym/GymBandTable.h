#pragma once
// The table where customers who came to train fetch their band: the points they may stand
// at and the point they face while they take it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class GymBandTable : public engine::Component {
    ENGINE_COMPONENT(GymBandTable)
public:
    engine::Ref<engine::GameObject> NpcLookPoint;
    std::vector<engine::Ref<engine::GameObject>> NpcMovePoints;

    void Configure(engine::Fields& f) override;
};

}  // namespace game
