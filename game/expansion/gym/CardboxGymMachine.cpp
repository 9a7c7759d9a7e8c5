/*
 * Registers the delivery box of a gym machine with the engine.
 */
#include "game/expansion/gym/CardboxGymMachine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CardboxGymMachine)

}  // namespace game
