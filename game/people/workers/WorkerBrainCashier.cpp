/*
 * Staffs one checkout as a state machine: walk there, wait for a customer, scan the goods or the
 * gym band, collect the payment and wait again. Initialize starts the walk and subscribes to the
 * day and service events; Tick, called every frame, spaces the steps by _actionTickDelay. The
 * events only raise shouldGoHome, which Tick obeys between customers. The checkout's occupied flag
 * and WorkerNpc are shared with other workers, so SetOnCheckout claims them together and
 * ReleaseCheckout clears them only for their holder.
 */
#include "game/people/workers/WorkerBrainCashier.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/gym/GymBandObject.h"
#include "game/flow/GameTimeManager.h"
#include "game/people/StoreClient.h"
#include "game/people/workers/WorkerManager.h"
#include "game/people/workers/WorkerNPC.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/services/WorkerService.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

namespace {
constexpr float turnTime = 0.7f;
// A shorter direction has no usable heading, and normalising it would divide by nearly zero.
constexpr float minTurnDirection = 0.00001f;

// Searches from the last entry back and skips empty references, so null means no unit is left even
// if the list still has entries.
ShopProduct* LastUnitOnCounter(const Checkout& checkout) {
    for (auto it = checkout.CheckoutedProducts.rbegin(); it != checkout.CheckoutedProducts.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}
}  // namespace

WorkerBrainCashier::WorkerBrainCashier(WorkerNPC* npc, float actionTickDelay, float collectPaymentActionDelay,
                                       WorkerService* service)
    : _npc(npc),
      _actionTickDelay(actionTickDelay),
      _collectPaymentActionDelay(collectPaymentActionDelay),
      workerService(service) {}

// The event handlers capture this object, so they must be removed before it goes. After an earlier
// Shutdown there is nothing left to remove.
WorkerBrainCashier::~WorkerBrainCashier() {
    if (subscribed_) Shutdown();
}

void WorkerBrainCashier::Initialize() {
    const float speed = _npc ? _npc->BaseData().WorkSpeed : 1.f;
    _delaysMultiplier = speed > 0.f ? 1.f / speed : 1.f;
    _state = State::WalkingToCheckout;
    const Environment* env = Environment::Instance();
    if (env && env->Store && !env->Store->GetCheckouts().empty()) _checkout = env->Store->GetCheckouts().front();
    if (!_checkout) {
        engine::Log::Error("a cashier was hired in a store without a checkout");
    } else if (_npc) {
        engine::GameObject* spot = _checkout->WorkerPosition.get();
        const engine::Vec3 to = spot ? spot->transform()->position() : _checkout->transform()->position();
        _npc->Walk(to, [this] { OnArrivedAtCheckout(); });
    }
    dayStateToken_ = GameTimeManager::e_OnDayStateChanged.Add([this](DayStateType s) { OnDayStateChanged(s); });
    if (StoreServicesManager* services = StoreServicesManager::Instance()) {
        // Kept so that Shutdown removes the handler from the same manager it was added to.
        services_ = services;
        serviceStoppedToken_ = services->ServiceDidStopped.Add([this](StoreService* s) { OnServiceDidStopped(s); });
    }
    subscribed_ = true;
}

void WorkerBrainCashier::Shutdown() {
    if (subscribed_) {
        GameTimeManager::e_OnDayStateChanged.Remove(dayStateToken_);
        if (services_) services_->ServiceDidStopped.Remove(serviceStoppedToken_);
        subscribed_ = false;
    }
    ReleaseCheckout();
}

bool WorkerBrainCashier::IsManningCheckout() const {
    // The occupied flag alone does not tell who stands there, so WorkerNpc must also be this
    // worker's figure.
    return _checkout && _npc && _checkout->IsOccupiedByWorker() && _checkout->WorkerNpc.get() == _npc.get();
}

void WorkerBrainCashier::ReleaseCheckout() {
    // A second worker waiting behind this one, or one that took over, keeps its own flags.
    if (!IsManningCheckout()) return;
    _checkout->SetOccupiedByWorker(false);
    _checkout->WorkerNpc = nullptr;
}

void WorkerBrainCashier::OnArrivedAtCheckout() {
    if (!_checkout || !_npc) return;
    engine::Transform* self = _npc->transform();
    engine::Vec3 direction = _checkout->transform()->position() - self->position();
    // Height is dropped so that the worker turns level instead of tilting towards the checkout.
    direction.y = 0;
    if (glm::length(direction) > minTurnDirection)
        engine::tween::DORotateQuaternion(self, engine::math::LookRotation(glm::normalize(direction)), turnTime);
    // While waiting, the state stays WalkingToCheckout, and ActionTick claims the counter at a
    // later step once neither the player nor a worker has it.
    if (_checkout->playerInCheckout || _checkout->IsOccupiedByWorker()) waitForFreeCheckout = true;
    else SetOnCheckout();
}

void WorkerBrainCashier::SetOnCheckout() {
    _state = State::WaitingForClient;
    waitForFreeCheckout = false;
    _checkout->SetOccupiedByWorker(true);
    _checkout->WorkerNpc = _npc;
}

void WorkerBrainCashier::Tick() {
    // A cashier in the middle of a bill finishes scanning and payment first. The test stands
    // before the countdown, so going home does not wait for the next step.
    if (shouldGoHome && (_state == State::WalkingToCheckout || _state == State::WaitingForClient)) {
        ReleaseCheckout();
        if (_npc) _npc->GoHome();
        return;
    }
    _actionTickTimer -= engine::Time::deltaTime();
    if (_actionTickTimer > 0.f) return;
    // The countdown starts before the step, so a delay the step changes applies from the
    // countdown after next.
    _actionTickTimer = _actionTickDelay;
    ActionTick();
}

bool WorkerBrainCashier::HasSomethingToBill(const Checkout& checkout, const StoreClient* client) {
    if (client && client->ClientCar) {
        // Fuel or a wash is enough for a bill even with an empty counter.
        if (client->ClientCar->FueledFuelAmount > 0.f || client->ClientCar->DidWashing) return true;
    }
    return !checkout.CheckoutedProducts.empty() || (client && client->PaysByGymBand());
}

void WorkerBrainCashier::ActionTick() {
    if (!_checkout) return;
    switch (_state) {
        case State::WalkingToCheckout:
            if (waitForFreeCheckout && !_checkout->playerInCheckout && !_checkout->IsOccupiedByWorker())
                SetOnCheckout();
            return;
        case State::WaitingForClient: {
            if (_npc) _npc->PlayIdleAnimation();
            StoreClient* client = _checkout->CurrentClient();
            if (_checkout->GetQueueLength() == 0 || !client) return;
            if (_npc) _npc->PlayIdleAnimation();
            if (HasSomethingToBill(*_checkout, client)) _state = State::ScanningItems;
            return;
        }
        case State::ScanningItems: {
            if (ShopProduct* unit = LastUnitOnCounter(*_checkout)) {
                // A unit is scannable only half a second after it lands; until the counter
                // is empty the bill is not complete, so the step repeats.
                unit->TryForceScanProduct();
                if (_npc) _npc->PlayInteractionAnimation();
                // A band waits behind the last unit: the next step scans it.
                const StoreClient* client = _checkout->CurrentClient();
                // The counter is looked at again because the scan may have emptied it. Two units
                // and no band take two steps if each scan succeeds, and the second moves on to the
                // payment.
                if (!LastUnitOnCounter(*_checkout) && !(client && client->PaysByGymBand())) {
                    _state = State::CollectingPayment;
                    // The running countdown keeps its old length. With delays of 1 and 3 seconds,
                    // the payment step comes after 1 second and the step after it 3 seconds later.
                    _actionTickDelay = _collectPaymentActionDelay;
                }
                return;
            }
            // Reached with no unit on the counter, as for fuel, a wash or a band.
            _state = State::CollectingPayment;
            _actionTickDelay = _collectPaymentActionDelay;
            if (_npc) _npc->PlayInteractionAnimation();
            if (StoreClient* client = _checkout->CurrentClient(); client && client->PaysByGymBand()) {
                // The band is scanned like a unit; its scan starts the payment.
                if (client->gymBandObject) client->gymBandObject->TryForceScan();
            } else if (client && !client->StartedPayment) {
                client->StartPayment();
            }
            return;
        }
        case State::CollectingPayment: {
            if (_npc) _npc->PlayInteractionAnimation();
            // A customer gone meanwhile leaves no sale to book.
            if (StoreClient* client = _checkout->CurrentClient(); client && client->StartedPayment) {
                _checkout->AutoProceedWithPayment();
                if (WorkerManager* workers = WorkerManager::Instance()) workers->OnWorkerBookedSale();
            }
            // The pace stays the payment's: from the first booking on, every tick of this
            // worker comes that far apart, so each held-out payment is seen before it books.
            _state = State::WaitingForClient;
            return;
        }
    }
}

void WorkerBrainCashier::OnDayStateChanged(DayStateType state) {
    if (state == DayStateType::Night) shouldGoHome = true;
}

void WorkerBrainCashier::OnServiceDidStopped(StoreService* service) {
    // Without the null test, an event that carries no service would match a brain that was given
    // none.
    if (service && service == static_cast<StoreService*>(workerService)) shouldGoHome = true;
}

}  // namespace game
