/*
 * Hands a machine part to the training customer and puts it back afterwards. Start records where
 * the part rests on the machine, TryEquipOnClient hangs it on the customer's joint, and Unequip
 * restores the recorded parent and pose. GymMachine calls the last two around each completed
 * training.
 */
#include "game/expansion/gym/GymMachineAdditionalAccessory.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/expansion/gym/StoreClientGymMachineAccessoryJoint.h"
#include "game/people/StoreClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymMachineAdditionalAccessory)

void GymMachineAdditionalAccessory::Configure(engine::Fields& f) {
    f("accessory", accessory)("requiredJointId", requiredJointId)("positionOffset", positionOffset)("rotationOffset",
                                                                                                    rotationOffset);
}

// Has to run before the first equip: Unequip relies on these values, and a later reading would
// record the customer's joint as the resting place.
void GymMachineAdditionalAccessory::Start() {
    if (!accessory) return;
    const engine::Transform* t = accessory->transform();
    defaultParent = t->parent() ? t->parent()->gameObject() : nullptr;
    defaultPosition = t->localPosition();
    defaultRotation = t->localEulerAngles();
}

bool GymMachineAdditionalAccessory::TryEquipOnClient(StoreClient* c) {
    if (!c) return false;
    // The first joint with a matching id wins.
    for (const auto& joint : c->GymMachineAccessoryJoints)
        if (joint && joint->Id == requiredJointId) {
            EquipOnJoint(joint.get());
            return true;
        }
    return false;
}

void GymMachineAdditionalAccessory::EquipOnJoint(StoreClientGymMachineAccessoryJoint* joint) {
    if (!accessory || !joint) return;
    engine::Transform* t = accessory->transform();
    t->SetParent(joint->Transform ? joint->Transform->transform() : joint->transform(), false);
    // Offsets are set after the parent because they are measured from the joint.
    t->SetLocalPosition(positionOffset);
    t->SetLocalEulerAngles(rotationOffset);
}

void GymMachineAdditionalAccessory::Unequip() {
    if (!accessory) return;
    engine::Transform* t = accessory->transform();
    t->SetParent(defaultParent ? defaultParent->transform() : nullptr, false);
    t->SetLocalPosition(defaultPosition);
    t->SetLocalEulerAngles(defaultRotation);
}

}  // namespace game
