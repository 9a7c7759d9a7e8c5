#include "game/store/boxes/Vehicle.h"

#include "game/people/StoreClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Vehicle)

void Vehicle::SetBuyer(StoreClient* storeClient) { buyer = storeClient; }

}  // namespace game
