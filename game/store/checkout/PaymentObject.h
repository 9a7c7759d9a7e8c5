#pragma once
// The cash or card a paying customer holds out. Tapping it starts the payment at the
// customer's checkout (or, in its mobile form, pays away from the counter).
#include "engine/core/Object.h"
#include "game/interaction/Interactable.h"
#include "game/store/checkout/CheckoutType.h"

namespace engine {
class Outline;
}

namespace game {

class StoreClient;

class PaymentObject : public Interactable {
    ENGINE_COMPONENT(PaymentObject)
public:
    // Set on the template: cash or card.
    CheckoutType PaymentType = CheckoutType::Cash;
    engine::Ref<StoreClient> storeClient;
    bool isMobilePayment = false;
    engine::Ref<engine::Outline> ownOutline;

    void Configure(engine::Fields& f) override;

    // Binds the object to its customer, untappable; it arms a second later when it is a
    // mobile payment, or when the customer's own checkout serves it and no worker mans it.
    void Init(StoreClient* client, bool mobile);
    // Tappable without aiming, outlined.
    void EnableInteraction();
    void DisableInteraction();
    // Whether the customer's checkout would take this tap now.
    bool ShouldArm() const;

    void ShowOutlineImpl(bool flag) override;
    // Acts once: the first tap ends the object's interaction.
    void OnInteractionAction(InteractionSystem* context) override;

protected:
    void Awake() override;
};

}  // namespace game
