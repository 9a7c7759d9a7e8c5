#pragma once
// A named point of a customer's body that a gym machine's part can be put on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class StoreClientGymMachineAccessoryJoint : public engine::Component {
    ENGINE_COMPONENT(StoreClientGymMachineAccessoryJoint)
public:
    std::string Id;
    // The attachment point; the joint's own object when none is set.
    engine::Ref<engine::GameObject> Transform;

    void Configure(engine::Fields& f) override;
};

}  // namespace game
