#include "game/expansion/gym/GymBandObject.h"

#include "game/interaction/InteractionSystem.h"
#include "game/people/StoreClient.h"
#include "game/store/checkout/Checkout.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymBandObject)

void GymBandObject::OnSpawned() {
    CanInteract = false;
    ShowOutline(false);
}

void GymBandObject::Init(game::StoreClient* c) {
    storeClient = c;
    CanInteract = true;
    if (needOutline) ShowOutline(true);
}

bool GymBandObject::CanBeInteracted(InteractionSystem* context) {
    return Interactable::CanBeInteracted(context) && IsWaitingForScan() && context &&
           context->CanScanProduct(storeClient->checkout.get());
}

void GymBandObject::OnInteractionAction(InteractionSystem* context) {
    // As with a unit on the counter: only the player seated at the customer's checkout
    // scans, not one tapping it from across the store.
    if (CanBeInteracted(context)) Scan();
}

void GymBandObject::TryForceScan() {
    if (IsWaitingForScan()) Scan();
}

void GymBandObject::Scan() {
    ShowOutline(false);
    CanInteract = false;
    storeClient->OnGymBandScanned();
}

}  // namespace game
