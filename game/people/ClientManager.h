#pragma once
// The customer director: the shoppers in the store and sending a client out. The
// checkout sends its paid customer out through it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class StoreClient;

class ClientManager : public Singleton<ClientManager> {
    ENGINE_COMPONENT(ClientManager)
public:
    // Raised for every client sent out through LeaveShop.
    engine::Event<StoreClient*> OnClientFinished;

    const std::vector<engine::Ref<StoreClient>>& ShoppingClients() const { return shoppingClients; }
    bool HasShopingClients() const;
    void AddShoppingClient(StoreClient* client);
    // The client leaves the lists at once and walks out; the notice follows.
    void LeaveShop(StoreClient* cl);
    // A payment has started. It shortens the wait for the next customer, which only the
    // spawning of customers keeps; without it there is no wait to shorten.
    void SpeedUpSpawnNextClient() {}

private:
    std::vector<engine::Ref<StoreClient>> shoppingClients;
};

}  // namespace game
