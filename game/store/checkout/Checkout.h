#pragma once
// The counter where sales happen: the queue of customers, the units on the counter, the
// bill they make once scanned, and the payment that ends the sale (cash with the change
// the player counts out, a card amount typed on the terminal, or a hired cashier's).
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/ILeavable.h"
#include "game/interaction/Interactable.h"
#include "game/store/checkout/CheckoutType.h"

namespace engine {
class Collider;
class GameObject;
class TextLabel3D;
}  // namespace engine

namespace game {

class ChangeLabels;
class GymMachine;
class MainUIManager;
class ShopProduct;
class StoreClient;
class WorkerNPC;

class Checkout : public Interactable, public ILeavable {
    ENGINE_COMPONENT(Checkout)
public:
    // The amounts a customer pays cash with; 0 stands for the exact bill.
    static constexpr float cashDenominations[] = {0.f, 0.5f, 1.f, 5.f, 10.f, 50.f, 100.f};
    // Money compared at the counter within this.
    static constexpr float tolerance = 0.001f;
    // Change models stop at this total: the next press is refused.
    static constexpr float maxChange = 100.f;
    // Refused over-paid change would leave the player with less than this.
    static constexpr float minDollarsAfterLoss = 10.f;
    static constexpr float readyForCheckoutDelay = 0.5f;
    static constexpr float viewResetDelay = 1.f;

    engine::Ref<engine::GameObject> PlayerPosition;
    engine::Ref<engine::GameObject> WorkerPosition;
    engine::Ref<engine::GameObject> PlayerLeftPosition;
    engine::Ref<engine::GameObject> ClientPosition;
    // Slot 0 is at the counter, then further back; N slots take N - 1 customers.
    std::vector<engine::Ref<engine::GameObject>> queuePositions;
    // Counter spots in fill order; once they run out units land on the last.
    std::vector<engine::Ref<engine::GameObject>> productPositions;
    // Where scanned units fly to.
    engine::Ref<engine::GameObject> CheckoutBag;
    ActionData CheckoutAction{ActionType::USE, "ACTION_CHECKOUT"};
    ActionData LeaveAction{ActionType::LEAVE, "ACTION_LEAVE"};
    // The bill display.
    engine::Ref<engine::TextLabel3D> toPayAmount;
    engine::Ref<engine::GameObject> changeSpawnPoint;
    engine::Ref<engine::GameObject> changePoint;
    engine::Ref<ChangeLabels> CashPaymentView;
    // Top of the change pile.
    engine::Vec3 currentChangePoint{0};
    // The queue; [0] is the customer at the counter.
    std::vector<engine::Ref<StoreClient>> clientsQueue;
    // On the counter, not scanned yet.
    std::vector<engine::Ref<ShopProduct>> CheckoutedProducts;
    // Nothing at the counter reads it; gym customers keep their own list.
    std::vector<engine::Ref<GymMachine>> usedGymMachines;
    int currentProductPos = 0;
    float currentPayment = 0;
    // Scanned; only the count is read.
    std::vector<engine::Ref<ShopProduct>> toBePaid;
    float currentChange = 0;
    std::vector<engine::Ref<engine::GameObject>> changeModels;
    float requiredChange = 0;
    // Unused: the change given so far is currentChange.
    float givenChange = 0;
    bool resetingView = false;
    engine::Ref<engine::GameObject> PaymentCorrect;
    engine::Ref<engine::GameObject> CardPaymentView;
    engine::Ref<engine::TextLabel3D> TerminalValue;
    engine::Ref<engine::GameObject> CardPos;
    engine::Ref<engine::Collider> Collider;
    bool playerInCheckout = false;
    engine::Ref<engine::GameObject> fuelingWashingLabels;
    engine::Ref<engine::TextLabel3D> fuelingLabel;
    engine::Ref<engine::TextLabel3D> washingLabel;
    // The hired cashier manning the counter; set and cleared by that cashier alone.
    engine::Ref<WorkerNPC> WorkerNpc;

    void Configure(engine::Fields& f) override;

    // ---- queue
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

    // ---- serving
    // The first customer in the queue has reached the counter: a new bill for it.
    void StartCheckout(StoreClient* client);
    // Scannable half a second after it lands.
    void AddProductToCheckout(ShopProduct* unit);
    // Books a unit on the counter into the bill at the price fixed on it; the last one
    // starts the customer's payment.
    void OnProductScanned(ShopProduct* unit);
    void OnGymBandScanned();
    void UpdateToPay(CheckoutType type);
    // Ends the sale: the customer leaves, the queue moves up, the sale is booked.
    void HandlePaymentCorrect(float rawIncome, float income, int productsCount);
    bool IsOccupiedByWorker() const { return _isOccupiedByWorker; }
    void SetOccupiedByWorker(bool value);
    bool PlayerInCheckout() const override { return playerInCheckout; }
    StoreClient* CurrentClient() const { return currentClient.get(); }

    // ---- payment
    // Opens the cash or card payment of the current customer, who must be first in the
    // queue; the payment screens act on this checkout until they close.
    void StartPayment(CheckoutType type);
    // A payment is open from StartPayment until the sale is booked; the change and the
    // card amount are taken only meanwhile.
    bool IsPaymentOpen() const { return paymentOpen.has_value(); }
    static float GetCashRecieved(float bill);
    bool CanGiveMoreChange() const { return currentChange < maxChange; }
    void AddMoreChange(const engine::Prefab& moneyModel, float value);
    void ResetChange();
    GiveChangeResult ConfirmChange();
    void UpdateTerminalVal(const std::string& text);
    bool TryPayWithCard(float value);
    // A hired cashier takes the full bill.
    void AutoProceedWithPayment();

    // ---- player
    void OnInteractionAction(InteractionSystem* context) override;
    const ActionData* GetDefaultAction(InteractionSystem* context) override;
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;
    void Leave() override;

private:
    void PruneQueue();
    int UnitsCount() const;
    void ShowFuelingWashingLabels(bool flag);
    // The pile's models shrink away on their way there.
    void SendChangeModelsTo(const engine::Vec3& point);
    std::vector<const ActionData*> CurrentActions() const;
    static MainUIManager* MainUI();
    engine::Routine ScheduledReadyForCheckout(engine::Ref<ShopProduct> unit);
    engine::Routine ScheduledResetView();

    engine::Ref<StoreClient> currentClient;
    bool _isOccupiedByWorker = false;
    std::optional<CheckoutType> paymentOpen;
};

}  // namespace game
