#pragma once
// A customer in the store: its place in a checkout queue, the units it hands over at the
// counter, and the cash or card it holds out once everything is scanned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/checkout/CheckoutType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Checkout;
class GymMachine;
class PaymentObject;
class ShopProduct;

class StoreClient : public engine::Component {
    ENGINE_COMPONENT(StoreClient)
public:
    // The checkout whose queue the customer joined.
    engine::Ref<game::Checkout> checkout;
    std::vector<engine::Ref<ShopProduct>> boughtProducts;
    game::CheckoutType currentCheckoutType = game::CheckoutType::Cash;
    // Set when the payment is held out at the checkout; never cleared.
    bool StartedPayment = false;
    engine::Ref<PaymentObject> paymentObject;
    // The card once it lies on the checkout's terminal.
    engine::Ref<engine::GameObject> cardObj;
    engine::Ref<engine::GameObject> leavePoint;
    // Where the cash or card is held.
    engine::Ref<engine::GameObject> MoneyPos;
    // The queue slot the customer was last sent to.
    engine::Ref<engine::GameObject> queueSlot;

    void Configure(engine::Fields& f) override;

    void MoveInQueue(engine::GameObject* slot) { queueSlot = slot; }
    // Cash for the game's first sale, card for the second, then either at even odds.
    static game::CheckoutType GetCheckoutType();
    // Holds out the cash or a card; it answers taps a second later when no worker mans
    // the customer's checkout and that checkout serves this customer.
    void StartPayment();
    void PayByCash(bool isMobilePayment);
    // The card flies onto the checkout's terminal, then the terminal opens.
    void PayByCard(engine::Transform* card);
    // The payment object answers taps exactly while no worker mans the checkout.
    void OnCheckoutOccupyByWorkerChanged(bool value);
    // The card comes back and the payment object goes; the customer heads for `leave`.
    void LeaveShop(engine::GameObject* leave);

    game::CheckoutType CheckoutType() const { return currentCheckoutType; }
    std::vector<ShopProduct*> BoughtProducts() const;
    std::vector<GymMachine*> UsedGymMachines() const { return {}; }
};

}  // namespace game
