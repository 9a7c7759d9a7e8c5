/*
 * Registers the joint as an engine component and reads its id and attachment point from configured
 * fields.
 */
#include "game/expansion/gym/StoreClientGymMachineAccessoryJoint.h"

#include "engine/core/Fields.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreClientGymMachineAccessoryJoint)

void StoreClientGymMachineAccessoryJoint::Configure(engine::Fields& f) { f("Id", Id)("Transform", Transform); }

}  // namespace game
