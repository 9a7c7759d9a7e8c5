#include "game/expansion/carwash/WashingStationsManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WashingStationsManager)

}  // namespace game
