#include "game/expansion/gym/GymMachine.h"

#include "engine/core/Fields.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymMachine)

void GymMachine::Configure(engine::Fields& f) {
    Furniture::Configure(f);
    f("IsFree", IsFree)("IsDirty", IsDirty)("IsBroken", IsBroken);
}

}  // namespace game
