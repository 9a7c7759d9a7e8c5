#include "game/people/ClientManager.h"

#include <algorithm>

#include "game/people/StoreClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientManager)

bool ClientManager::HasShopingClients() const {
    return std::any_of(shoppingClients.begin(), shoppingClients.end(), [](const auto& c) { return static_cast<bool>(c); });
}

void ClientManager::AddShoppingClient(StoreClient* client) {
    if (client) shoppingClients.emplace_back(client);
}

void ClientManager::LeaveShop(StoreClient* cl) {
    if (!cl) return;
    cl->LeaveShop(nullptr);
    std::erase_if(shoppingClients, [cl](const engine::Ref<StoreClient>& c) { return !c || c.get() == cl; });
    if (OnClientFinished) OnClientFinished.Raise(cl);
}

}  // namespace game
