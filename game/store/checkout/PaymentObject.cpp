/*
 * Turns a tap on held-out cash or a card into the matching payment call on the customer. Init
 * binds the customer with the object switched off, and EnableInteraction runs after a delay if
 * ShouldArm agreed. The tap then switches the object off again before handing over to the
 * StoreClient by PaymentType. CanInteract is the gate between these steps, and the outline and
 * aim-free tapping change along with it.
 */
#include "game/store/checkout/PaymentObject.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/people/StoreClient.h"
#include "game/store/checkout/Checkout.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::PaymentObject)

namespace {
constexpr float armDelay = 1.f;
constexpr float cashShrinkTime = 0.3f;
// Longer than cashShrinkTime, so the 0.3 s shrink has run out before the object goes at 0.4 s.
constexpr float cashDestroyDelay = 0.4f;
}  // namespace

void PaymentObject::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("PaymentType", PaymentType)("ownOutline", ownOutline);
}

void PaymentObject::Awake() {
    if (!ownOutline) ownOutline = gameObject()->GetComponentInChildren<engine::Outline>(true);
}

bool PaymentObject::ShouldArm() const {
    if (isMobilePayment) return true;
    // The customer's own checkout decides, so a customer served at any counter can pay.
    const Checkout* at = storeClient ? storeClient->checkout.get() : nullptr;
    // The null test must come first, as the other two terms dereference the checkout.
    return at && !at->IsOccupiedByWorker() && at->CurrentClient() == storeClient.get();
}

void PaymentObject::Init(StoreClient* client, bool mobile) {
    canInteractWithoutAim = false;
    ReadyForInteraction = false;
    CanInteract = false;
    ShowOutlineImpl(false);
    isMobilePayment = mobile;
    storeClient = client;
    const Checkout* at = client ? client->checkout.get() : nullptr;
    engine::Log::Info(
        "PAYMENT OBJECT \nisMobilePayment: {}\n!checkout.IsOccupiedByWorker: {}\n"
        "checkout.CurrentClient == storeClient: {}",
        isMobilePayment, at && !at->IsOccupiedByWorker(), at && at->CurrentClient() == client);
    if (!ShouldArm()) return;
    // The object may be gone when the delay ends, so the callback tests its reference before using
    // it.
    auto arm = [self = engine::Ref<PaymentObject>(this)] {
        if (self) self->EnableInteraction();
    };
    if (GameManager* gm = GameManager::Instance()) gm->DelayedAction(armDelay, arm);
    else engine::Log::Warning("payment object {}: no game manager to arm it", gameObject()->name());
}

void PaymentObject::EnableInteraction() {
    canInteractWithoutAim = true;
    CanInteract = true;
    ShowOutlineImpl(true);
}

void PaymentObject::DisableInteraction() {
    canInteractWithoutAim = false;
    CanInteract = false;
    ShowOutlineImpl(false);
}

void PaymentObject::ShowOutlineImpl(bool flag) {
    if (ownOutline) ownOutline->SetEnabled(flag);
}

void PaymentObject::OnInteractionAction(InteractionSystem*) {
    if (!CanInteract) return;
    // A second tap would draw the cash again and reset the change already given.
    DisableInteraction();
    if (!storeClient) return;
    // A card is neither shrunk nor destroyed here: its transform is handed to the customer.
    if (PaymentType == CheckoutType::Card) {
        storeClient->PayByCard(transform());
        return;
    }
    engine::tween::DOScale(transform(), 0.f, cashShrinkTime);
    engine::GameObject* self = gameObject();
    storeClient->PayByCash(isMobilePayment);
    engine::Destroy(self, cashDestroyDelay);
}

}  // namespace game
