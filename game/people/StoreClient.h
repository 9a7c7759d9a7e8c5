#pragma once
// A customer: a small state machine whose state is the destination it walks to. Arriving
// runs the destination's arrival step; most steps end with a timed next step that decides,
// from the destination current when it fires, what comes next. A shopper tours shelf
// parts, takes units into its bag, queues at a checkout, hands the units over, pays by
// cash or card and walks out; a vehicle buyer walks to a vehicle on sale and pays away
// from the checkout. The expansion's drivers and job clients wear the same body.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/store/checkout/CheckoutType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct ActiveJobDatabox;
class Checkout;
class ClientCar;
class ClientModel;
class GymBandObject;
class GymMachine;
class GymMachineData;
class GymMachineTypeData;
class JobClient;
class NegotiationsClient;
class PaymentObject;
class ProductData;
class ShelvesList;
class ShopProduct;
class StoreClientGymMachineAccessoryJoint;
class Vehicle;
class WalkingClient;

enum class ClientDestionation {
    Shelf = 0,
    Queue = 1,
    Checkout = 2,
    Exit = 3,
    GymMachine = 4,
    GymBandTable = 5,
    StoreDoor = 6,
    Vehicle = 7,
};
const char* ToString(ClientDestionation destination);

// Why a customer who came to train could not use the machine it walked to.
enum class ClientCantUseGymMachineTypes {
    Unknown = 0,
    GymMachineIsDirty = 1,
    GymMachineIsBroken = 2,
    GymMachineIsOccupied = 3,
};

class StoreClient : public engine::Component {
    ENGINE_COMPONENT(StoreClient)
public:
    // A bubble with this hide delay stays until it is hidden.
    static constexpr float stayingInfo = std::numeric_limits<float>::max();
    static constexpr float infoHideTime = 0.3f;
    static constexpr float failureInfoTime = 4.f;
    static constexpr float reachDistance = 0.2f;
    static constexpr float notReachedWait = 1.f;
    static constexpr float grabWait = 1.f;
    static constexpr float handMoveTime = 0.1f;
    static constexpr float bagWait = 1.f;
    static constexpr float bagMoveTime = 0.2f;
    static constexpr float afterBagWait = 0.2f;
    static constexpr float nothingToBuyWait = 3.f;
    static constexpr float queueTurnTime = 0.5f;
    static constexpr float leaveRetryWait = 1.f;
    static constexpr float cardFlightTime = 0.5f;
    static constexpr float leaveCleanupDelay = 0.5f;

    engine::Ref<engine::GameObject> BoughtProductParent;
    engine::Ref<engine::GameObject> HandProductPos;
    engine::Ref<engine::GameObject> MoneyPos;
    engine::Ref<engine::GameObject> InfoPos;
    engine::Ref<engine::GameObject> GymBandPos;
    engine::Ref<engine::GameObject> Pivot;
    // The car the client came in; none for a walk-in customer.
    engine::Ref<game::ClientCar> ClientCar;
    engine::Ref<ShelvesList> nextCupboard;
    // The checkout whose queue the customer joined.
    engine::Ref<game::Checkout> checkout;
    int productsToBuy = 1;
    ClientDestionation currentDestination = ClientDestionation::Shelf;
    float rotateSpeed = 360.f;
    std::vector<engine::Ref<ShopProduct>> boughtProducts;
    std::vector<const ProductData*> pdatas;
    game::CheckoutType currentCheckoutType = game::CheckoutType::Cash;
    int doneWents = 0;
    int maxWents = 10;
    float nextTryTimeout = 2.f;
    int maxTries = 10;
    int currentTriess = 0;
    float nextTryGetGymMachineTimeout = 3.f;
    // The card once it lies on the checkout's terminal.
    engine::Ref<engine::GameObject> cardObj;
    // The job a job client traces; none otherwise.
    std::shared_ptr<game::ActiveJobDatabox> ActiveJobDatabox;
    engine::Ref<game::PaymentObject> paymentObject;
    // Set when the payment is held out at the checkout; never cleared.
    bool StartedPayment = false;
    std::function<void()> onMobilePaymentDone;
    engine::Ref<engine::GameObject> leavePoint;
    // The vehicle a vehicle buyer came for.
    engine::Ref<Vehicle> TargetVehicle;
    int NpcIndex = 0;
    // The queue slot the customer was last sent to.
    engine::Ref<engine::GameObject> queueSlot;

    void Configure(engine::Fields& f) override;

    game::WalkingClient* WalkingClient();
    game::ClientModel* ClientModel();
    game::JobClient* JobClient();
    game::NegotiationsClient* NegotiationsClient();
    ClientDestionation CurrentDestination() const { return currentDestination; }
    void SetNpcIndex(int i) { NpcIndex = i; }
    std::vector<ShopProduct*> BoughtProducts() const;
    const std::vector<const ProductData*>& ProductsData() const { return pdatas; }
    game::CheckoutType CheckoutType() const { return currentCheckoutType; }
    // The machines trained on, in order: the band scan bills their use prices.
    const std::vector<const GymMachineData*>& UsedGymMachines() const { return doneGymMachinesData; }

    // ---- shopping
    bool GoToFirstCupboard(ShelvesList* board, int desiredProds);
    bool GoToCupboard(ShelvesList* board);
    void GoToStoreDoorThenTakeProductsOrGoCheckout();
    void GoTakeProductsOrGoCheckout();
    bool OwesForCar() const;
    // The most products a driver wants, by the saved store level: the choice grows with the store.
    static int DriverWishCap(int storeLevel);

    // ---- queue, payment, leaving
    // Cash for the game's first sale, card for the second, then either at even odds.
    static game::CheckoutType GetCheckoutType();
    bool GoToCheckout(game::Checkout* ch);
    // Walks up to a queue slot; a customer already served at the counter stays there.
    bool MoveInQueue(engine::GameObject* pos);
    void StartPayment();
    void PayByCash(bool isMobilePayment);
    void PayByCard(engine::Transform* card);
    void StartMobilePayment(bool canInteract, std::function<void()> onDone);
    void OnCheckoutOccupyByWorkerChanged(bool value);
    // Walks to `leave` and is removed there; without a path it tries again every second.
    void LeaveShop(engine::GameObject* leave);
    bool TryStartMoveToVehicle(Vehicle* foundVehicle, ShelvesList* foundShelvesList);
    void RemoveVehicleFromCurrentCupboard();
    // A vehicle buyer that leaves without buying lets go of the vehicle and its spot.
    void ReleaseTargetVehicle();

    // ---- the gym: a customer who came to train fetches a band at the band table, trains
    // on machines of the kinds it wants, one after the other, then shops or goes to the
    // checkout, where its band is scanned. Nothing sends a customer to the gym in this game.
    enum class CantGoToGymMachineReason { None = 0, NoReachableMovePoint = 1 };
    static constexpr float gymBandTurnTime = 0.5f;
    static constexpr float gymBandTakeTime = 1.5f;
    static constexpr float afterGymBandWait = 0.25f;
    static constexpr float afterTrainingWait = 1.f;
    static constexpr int maxCantUseGymMachineTries = 2;

    std::vector<engine::Ref<StoreClientGymMachineAccessoryJoint>> GymMachineAccessoryJoints;
    std::vector<const GymMachineTypeData*> wantedGymMachines;
    std::vector<const GymMachineData*> doneGymMachinesData;
    bool hasGymBand = false;
    engine::Ref<engine::GameObject> gymBandTableTargetPoint;
    int cantUseGymMachineTries = 0;
    engine::Ref<GymBandObject> gymBandObject;
    // The machine last aimed at, and the one walked to (reserved for this customer).
    engine::Ref<GymMachine> targetGymMachine;
    engine::Ref<GymMachine> nextGymMachine;

    void SetWantedTrainings(std::vector<const GymMachineTypeData*> wantedGymMachinesTypes);
    bool StartMovingToGetGymBand();
    bool StartMovingToNextGymMachine();
    bool TryStartGoToGymMachine(GymMachine* gymMachine, CantGoToGymMachineReason& cantGoToGymMachineReason);
    void RegisterCompletedTrainingAndChooseNextAction(GymMachine* gymMachine);
    void EquipGymBand();
    void UnequipGymBand();
    void StartGymBandScan();
    void OnGymBandScanned();
    // Pays by its band: the band is on its wrist and not scanned yet.
    bool PaysByGymBand() const;
    void ShowCantUseGymMachineInfo(ClientCantUseGymMachineTypes reason);

    // ---- bubbles
    void ShowInfo(float duration, const std::string& text);
    void HideAllInfosInstant();
    void ShowThanksForFueling();
    void ShowThanksForFuelingButLowAmount();
    void ShowThanksForFuelingButTooMuchAmount();
    void ShowFuelFailure();
    void ShowWashingFailure();
    void ShowFuelHelpFailure();
    void ShowNeedFuelingHelp();
    void ShowThanksForJobHelpInfo(float duration);
    void ShowOnRejectJobInfo();

    // Whether the customer stands at the counter being served (for the queue and tests).
    bool IsAtCounter() const { return atCounter_; }
    // Whether a payment held out has been answered by a tap already.
    bool IsPaymentTaken() const { return paymentTaken_; }

protected:
    void OnDestroy() override;

private:
    void OnDestinationReached();
    void ScheduleNextAction(float time);
    engine::Routine ScheduledNextAction(float time);
    void NextAction();
    void HandleShelfReached();
    void BuyProduct();
    engine::Routine ScheduledGrabProduct(engine::Ref<ShopProduct> prod, float time);
    engine::Routine ScheduledPutBag(engine::Ref<ShopProduct> p, float time);
    void CheckShowToExpensive(ShelvesList* cup);
    void ShowToExpensiveInfo(const ProductData* product);
    engine::Routine ScheduledLeaveShop(float time);
    void ShowInfo(const std::string& lab, float hideDelay);
    void ShowFailureInfo(const std::string& lab, float hideDelay);
    void ShowBubble(const std::string& text, float hideDelay);
    // Plays the walk clip and notes the destination once a walk has started.
    bool Walk(engine::GameObject* target, ClientDestionation destination);
    // Turns to `target`'s heading over `time`, then runs `then`.
    void TurnTo(const engine::GameObject* target, float time, std::function<void()> then, bool pivotToo);

    // The cash or card into the hand, bound to this customer and armed as the form says.
    void HoldOut(engine::GameObject* held, bool mobile);
    void TryGoToCheckout();
    void HandleCannotGoToCheckout();
    void HandleCheckoutQueueReached();
    void StartCheckout();
    void PlaceProducts();
    engine::Routine ScheduledWaitForPlayerAtCheckout();
    engine::Routine ScheduledLeaveQueue();
    void OnShopLeft();
    void HandleVehicleReached();
    void StartWantToBuyVehicle();
    void SendOut();

    // ---- the gym
    void OnGymDestinationReached();
    void NextGymAction();
    bool StartMoveToGymBandTable();
    void HandleGymBandTableReached();
    engine::Routine ScheduledTakeGymBand(float time);
    void HandleGymMachineReached();
    void StartTrainingOnMachine(GymMachine* machine);
    void HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes reason);
    // Lets go of a machine this customer has reserved and no other.
    void ReleaseGymMachine(GymMachine* machine);

    engine::Ref<game::WalkingClient> walkingClient;
    engine::Ref<game::NegotiationsClient> negotiationsClient;
    engine::Ref<game::JobClient> jobClient;
    engine::Ref<game::ClientModel> clientModel;
    bool atCounter_ = false;
    bool paymentTaken_ = false;
    bool vehicleBuyer_ = false;
};

}  // namespace game
