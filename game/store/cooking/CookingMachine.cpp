#include "game/store/cooking/CookingMachine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CookingMachine)

}  // namespace game
