#pragma once
// The band a customer who came to train wears on the wrist. It is handed out at the band
// table untappable; at the checkout it becomes the customer's bill of trainings: a tap
// on it (by the player seated at that checkout, as a unit is scanned) or a hired
// cashier's scan adds the use price of every machine the customer trained on.
#include "engine/core/Object.h"
#include "game/interaction/Interactable.h"

namespace game {

class StoreClient;

class GymBandObject : public Interactable {
    ENGINE_COMPONENT(GymBandObject)
public:
    engine::Ref<game::StoreClient> storeClient;

    // Just created on a customer's wrist: nothing to scan yet.
    void OnSpawned();
    // The customer stands at the counter: the band waits for its scan.
    void Init(game::StoreClient* c);
    void OnInteractionAction(InteractionSystem* context) override;
    // Only for the player seated at the customer's checkout, as a unit on its counter.
    bool CanBeInteracted(InteractionSystem* context) override;
    // The hired cashier's scan, which needs no seated player.
    void TryForceScan();
    // Armed for its scan and not scanned yet.
    bool IsWaitingForScan() const { return CanInteract && storeClient; }

private:
    void Scan();
};

}  // namespace game
