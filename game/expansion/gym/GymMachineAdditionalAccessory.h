#pragma once
// A part of a gym machine that the training customer takes in hand (a bar, a bottle): it
// moves onto the joint of the customer's body it asks for, and back onto the machine
// where the scene put it when the training ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class StoreClient;
class StoreClientGymMachineAccessoryJoint;

class GymMachineAdditionalAccessory : public engine::Component {
    ENGINE_COMPONENT(GymMachineAdditionalAccessory)
public:
    engine::Ref<engine::GameObject> accessory;
    std::string requiredJointId;
    engine::Vec3 positionOffset{0};
    engine::Vec3 rotationOffset{0};
    engine::Ref<engine::GameObject> defaultParent;
    engine::Vec3 defaultPosition{0};
    engine::Vec3 defaultRotation{0};

    void Configure(engine::Fields& f) override;

    // False, and the part stays, when the customer has no joint of that id.
    bool TryEquipOnClient(StoreClient* c);
    void EquipOnJoint(StoreClientGymMachineAccessoryJoint* joint);
    void Unequip();

protected:
    void Start() override;
};

}  // namespace game
