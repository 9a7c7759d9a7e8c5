#pragma once
// A hired cashier: walks to the store's first checkout, takes its place behind the counter
// once neither the player nor another worker mans it, scans the units of each customer
// one an action tick, and books the full bill once the counter is empty. It goes home by
// night or when its own hire ends, but only between two customers.
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/flow/DayStateType.h"
#include "game/people/workers/IWorkerBrain.h"

namespace game {

class Checkout;
class StoreClient;
class StoreService;
class StoreServicesManager;
class WorkerNPC;
class WorkerService;

class WorkerBrainCashier : public IWorkerBrain {
public:
    enum class State { WalkingToCheckout = 0, WaitingForClient = 1, ScanningItems = 2, CollectingPayment = 3 };

    WorkerBrainCashier(WorkerNPC* npc, float actionTickDelay, float collectPaymentActionDelay, WorkerService* service);
    ~WorkerBrainCashier() override;

    void Initialize() override;
    void Shutdown() override;
    void Tick() override;
    void ResetTimer() override { _actionTickTimer = _actionTickDelay; }

    State CurrentState() const { return _state; }
    Checkout* CurrentCheckout() const { return _checkout.get(); }
    bool ShouldGoHome() const { return shouldGoHome; }
    float ActionTickDelay() const { return _actionTickDelay; }

    // Whether this client has something for a cashier to bill: units on the counter, or a
    // car that was fuelled or washed. A walk-in customer has no car.
    static bool HasSomethingToBill(const Checkout& checkout, const StoreClient* client);

private:
    void OnArrivedAtCheckout();
    void SetOnCheckout();
    // Lets the checkout go, only when this worker is the one manning it.
    void ReleaseCheckout();
    bool IsManningCheckout() const;
    void ActionTick();
    void OnDayStateChanged(DayStateType state);
    void OnServiceDidStopped(StoreService* service);

    State _state = State::WalkingToCheckout;
    engine::Ref<Checkout> _checkout;
    engine::Ref<WorkerNPC> _npc;
    float _delaysMultiplier = 1.f;
    float _actionTickTimer = 0.f;
    float _actionTickDelay;
    float _collectPaymentActionDelay;
    WorkerService* workerService;
    bool shouldGoHome = false;
    bool waitForFreeCheckout = false;
    bool subscribed_ = false;
    engine::EventToken dayStateToken_;
    engine::EventToken serviceStoppedToken_;
    engine::Ref<StoreServicesManager> services_;
};

}  // namespace game
