#include "game/store/checkout/Checkout.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/people/StoreClient.h"
#include "game/sound/SoundEngine.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Checkout)

void Checkout::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("queuePositions", queuePositions)("CheckoutBag", CheckoutBag);
}

void Checkout::PruneQueue() {
    std::erase_if(clientsQueue, [](const engine::Ref<StoreClient>& c) { return !c; });
}

int Checkout::GetQueueLength() const {
    return static_cast<int>(std::count_if(clientsQueue.begin(), clientsQueue.end(),
                                          [](const auto& c) { return static_cast<bool>(c); }));
}

bool Checkout::HasMaxQueue() const { return GetQueueLength() >= static_cast<int>(queuePositions.size()) - 1; }

engine::GameObject* Checkout::GetNextQueuePosition() const {
    const int length = GetQueueLength();
    if (length >= static_cast<int>(queuePositions.size())) return nullptr;
    return queuePositions[static_cast<size_t>(length)].get();
}

void Checkout::AddToQueue(StoreClient* client) {
    PruneQueue();
    if (client) clientsQueue.emplace_back(client);
}

bool Checkout::CheckCanCheckout(StoreClient* client) const {
    for (const auto& c : clientsQueue)
        if (c) return c.get() == client;
    return false;
}

bool Checkout::ClientExist(StoreClient* client) const {
    return client && std::find(clientsQueue.begin(), clientsQueue.end(), engine::Ref<StoreClient>(client)) !=
                         clientsQueue.end();
}

void Checkout::RemoveFromQueue(StoreClient* client) {
    if (!ClientExist(client)) return;
    std::erase_if(clientsQueue, [client](const engine::Ref<StoreClient>& c) { return !c || c.get() == client; });
    for (size_t i = 0; i < clientsQueue.size() && i < queuePositions.size(); ++i)
        clientsQueue[i]->MoveInQueue(queuePositions[i].get());
}

engine::GameObject* Checkout::GetCheckoutPosition() const {
    return queuePositions.empty() ? nullptr : queuePositions[0].get();
}

engine::GameObject* Checkout::GetQueuePosition() const {
    return queuePositions.size() < 2 ? nullptr : queuePositions[1].get();
}

void Checkout::OnProductScanned(ShopProduct* unit) {
    const auto it = std::find(CheckoutedProducts.begin(), CheckoutedProducts.end(), engine::Ref<ShopProduct>(unit));
    if (!unit || it == CheckoutedProducts.end()) return;
    CheckoutedProducts.erase(it);
    toBePaid.emplace_back(unit);
    currentPayment += unit->GetCurrentPrice();
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayPlayerEffect(PlayerEffect::SCAN);
}

}  // namespace game
