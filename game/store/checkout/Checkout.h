#pragma once
// The counter where sales happen: the queue of customers, the units on the counter and
// the bill they make once scanned.
#include <vector>

#include "engine/core/Object.h"
#include "game/interaction/Interactable.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopProduct;
class StoreClient;

class Checkout : public Interactable {
    ENGINE_COMPONENT(Checkout)
public:
    // Slot 0 is at the counter, then further back; N slots take N - 1 customers.
    std::vector<engine::Ref<engine::GameObject>> queuePositions;
    // Where scanned units fly to.
    engine::Ref<engine::GameObject> CheckoutBag;
    // The queue; [0] is the customer at the counter.
    std::vector<engine::Ref<StoreClient>> clientsQueue;
    // On the counter, not scanned yet.
    std::vector<engine::Ref<ShopProduct>> CheckoutedProducts;
    std::vector<engine::Ref<ShopProduct>> toBePaid;
    float currentPayment = 0;
    bool playerInCheckout = false;

    void Configure(engine::Fields& f) override;
    void OnInteractionAction(InteractionSystem* /*context*/) override {}
    const ActionData* GetDefaultAction(InteractionSystem* /*context*/) override { return nullptr; }
    bool PlayerInCheckout() const override { return playerInCheckout; }

    int GetQueueLength() const;
    bool HasMaxQueue() const;
    engine::GameObject* GetNextQueuePosition() const;
    void AddToQueue(StoreClient* client);
    bool CheckCanCheckout(StoreClient* client) const;
    bool ClientExist(StoreClient* client) const;
    // The ones behind move up a slot each.
    void RemoveFromQueue(StoreClient* client);
    engine::GameObject* GetCheckoutPosition() const;
    engine::GameObject* GetQueuePosition() const;
    // Books a unit on the counter into the bill at the price fixed on it.
    void OnProductScanned(ShopProduct* unit);

private:
    void PruneQueue();
};

}  // namespace game
