#include "game/people/StoreClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreClient)

}  // namespace game
