/*
 * Runs one customer's visit as a state machine keyed on currentDestination. Walk starts a move and
 * records where it leads, OnDestinationReached acts on the arrival, and ScheduleNextAction lets
 * NextAction choose the following step from the same field after a wait. A shopper goes from shelf
 * to shelf until its wish is used up, joins a checkout queue, puts its goods down, holds out cash
 * or a card and walks off through LeaveShop. Drivers, vehicle buyers and job clients share these
 * steps and branch off where they pay or leave. Walk callbacks hold a Ref, since the customer may
 * be destroyed on the way.
 */
#include "game/people/StoreClient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/render/TextLabel3D.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/gym/StoreClientGymMachineAccessoryJoint.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientModel.h"
#include "game/people/WalkingClient.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/text/LocalizationManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreClient)

using engine::Log;

namespace {
Store* TheStore() {
    // Null while there is no Environment, so callers have to test the store they get.
    Environment* env = Environment::Instance();
    return env ? env->Store.get() : nullptr;
}

ClientManager* Director() { return ClientManager::Instance(); }

// Degrees between two forward directions; 0 when either has no length.
float AngleBetween(const engine::Vec3& a, const engine::Vec3& b) {
    if (glm::length(a) < 1e-15f || glm::length(b) < 1e-15f) return 0.f;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN;
    // the clamp prevents that.
    const float c = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f);
    return std::acos(c) * engine::math::Rad2Deg;
}

// Two decimals, halves to the even cent.
float RoundCents(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0); }

}  // namespace

// Upper limit for the wish of a driver who comes in to shop. The bounds are exclusive: level 1
// gives 2, level 4 gives 3, level 5 already gives 4 and level 20 gives 9.
int StoreClient::DriverWishCap(int storeLevel) {
    if (storeLevel < 2) return 2;
    if (storeLevel < 5) return 3;
    if (storeLevel < 10) return 4;
    if (storeLevel < 20) return 5;
    return 9;
}

const char* ToString(ClientDestionation destination) {
    switch (destination) {
        case ClientDestionation::Shelf: return "Shelf";
        case ClientDestionation::Queue: return "Queue";
        case ClientDestionation::Checkout: return "Checkout";
        case ClientDestionation::Exit: return "Exit";
        case ClientDestionation::GymMachine: return "GymMachine";
        case ClientDestionation::GymBandTable: return "GymBandTable";
        case ClientDestionation::StoreDoor: return "StoreDoor";
        case ClientDestionation::Vehicle: return "Vehicle";
    }
    return "Unknown";
}

void StoreClient::Configure(engine::Fields& f) {
    f("BoughtProductParent", BoughtProductParent)("HandProductPos", HandProductPos)("MoneyPos", MoneyPos)(
        "InfoPos", InfoPos)("GymBandPos", GymBandPos)("Pivot", Pivot)("productsToBuy", productsToBuy)(
        "rotateSpeed", rotateSpeed)("maxWents", maxWents)("nextTryTimeout", nextTryTimeout)("maxTries", maxTries)(
        "nextTryGetGymMachineTimeout", nextTryGetGymMachineTimeout)("GymMachineAccessoryJoints",
                                                                    GymMachineAccessoryJoints);
}

game::WalkingClient* StoreClient::WalkingClient() {
    // Searched on first use and then kept. While the component is absent, the search is repeated
    // at the next call.
    if (!walkingClient) walkingClient = GetComponent<game::WalkingClient>();
    return walkingClient.get();
}

game::ClientModel* StoreClient::ClientModel() {
    if (!clientModel) clientModel = gameObject()->GetComponentInChildren<game::ClientModel>(true);
    return clientModel.get();
}

game::JobClient* StoreClient::JobClient() {
    if (!jobClient) jobClient = GetComponent<game::JobClient>();
    return jobClient.get();
}

game::NegotiationsClient* StoreClient::NegotiationsClient() {
    if (!negotiationsClient) negotiationsClient = GetComponent<game::NegotiationsClient>();
    return negotiationsClient.get();
}

std::vector<ShopProduct*> StoreClient::BoughtProducts() const {
    std::vector<ShopProduct*> out;
    // References whose unit has been destroyed are skipped, so the result can be shorter than
    // boughtProducts. The choice between checkout and exit and the placing of goods go by this
    // list, not by the raw one.
    for (const auto& p : boughtProducts)
        if (p) out.push_back(p.get());
    return out;
}

void StoreClient::OnDestroy() {
    // A customer removed while queued must not hold up the ones behind it.
    if (checkout && checkout->ClientExist(this)) checkout->RemoveFromQueue(this);
    // A customer removed in the middle of a visit has not been through LeaveShop, so its machine
    // is given back here as well.
    ReleaseGymMachine(nextGymMachine.get());
    if (ClientManager* director = Director())
        std::erase_if(director->leavingClients, [this](const auto& c) { return !c || c.get() == this; });
}

// ---- walking and the next step ------------------------------------------------------------------

bool StoreClient::Walk(engine::GameObject* target, ClientDestionation destination) {
    game::WalkingClient* walker = WalkingClient();
    if (!walker || !target) return false;
    // The destination and the walk clip change only once the move is accepted. On failure
    // currentDestination keeps its old value, so a later NextAction still continues from the step
    // the customer was in.
    const bool started = walker->TryMove(target->transform()->position(), [self = engine::Ref<StoreClient>(this)] {
        if (self) self->OnDestinationReached();
    });
    if (!started) return false;
    currentDestination = destination;
    if (game::ClientModel* model = ClientModel()) model->PlayWalk();
    return true;
}

void StoreClient::TurnTo(const engine::GameObject* target, float time, std::function<void()> then, bool pivotToo) {
    // The identity rotation brings the pivot back in line with the customer. This turn runs beside
    // the main one and nothing waits for it.
    if (pivotToo && Pivot)
        engine::tween::DOLocalRotateQuaternion(Pivot->transform(), engine::Quat(1, 0, 0, 0), time).SetLink(this);
    // Without a target there is no turn to wait for, but the follow-up still has to run or the
    // visit would stop here.
    if (!target) {
        if (then) then();
        return;
    }
    if (time <= 0.f) {
        transform()->SetRotation(target->transform()->rotation());
        if (then) then();
        return;
    }
    // Linked to the customer, so a turn cut short by its destruction does not run the follow-up.
    engine::tween::DORotateQuaternion(transform(), target->transform()->rotation(), time)
        .SetLink(this)
        .OnComplete([self = engine::Ref<StoreClient>(this), then = std::move(then)] {
            // Queue turns pass no follow-up, and calling an empty std::function throws.
            if (self && then) then();
        });
}

void StoreClient::OnDestinationReached() {
    // Arrival is checked by distance, as a walk may end short of the part. The test is also false
    // when the part or its ClientPosition went away during the walk, which lets the two handlers
    // below dereference nextCupboard without testing it.
    const auto near = [this](const ShelvesList* part) {
        return part && part->ClientPosition &&
               glm::distance(transform()->position(), part->ClientPosition->transform()->position()) < reachDistance;
    };
    switch (currentDestination) {
        case ClientDestionation::Shelf:
            // Missing the shelf still costs one wish: after the wait NextAction lowers
            // productsToBuy before it looks for another part.
            if (near(nextCupboard.get())) HandleShelfReached();
            else ScheduleNextAction(notReachedWait);
            break;
        case ClientDestionation::Queue: ScheduleNextAction(notReachedWait); break;
        case ClientDestionation::Checkout: HandleCheckoutQueueReached(); break;
        case ClientDestionation::Exit: ScheduleNextAction(notReachedWait); break;
        case ClientDestionation::GymMachine:
        case ClientDestionation::GymBandTable: OnGymDestinationReached(); break;
        case ClientDestionation::StoreDoor: GoTakeProductsOrGoCheckout(); break;
        case ClientDestionation::Vehicle:
            if (near(nextCupboard.get())) HandleVehicleReached();
            else ScheduleNextAction(notReachedWait);
            break;
    }
}

void StoreClient::ScheduleNextAction(float time) { StartCoroutine(ScheduledNextAction(time)); }

engine::Routine StoreClient::ScheduledNextAction(float time) {
    // NextAction reads currentDestination when the wait ends, not when it was scheduled, so a walk
    // begun in between changes which step follows.
    co_await engine::Wait{time};
    NextAction();
}

void StoreClient::NextAction() {
    ClientManager* director = Director();
    switch (currentDestination) {
        case ClientDestionation::Shelf:
            // Counts off the visit that just ended. With a wish of 3 the visits leave 2, 1 and 0,
            // so two more shelves are sought after the first. doneWents separately limits the
            // walks to maxWents, which GoToFirstCupboard set to the same 3.
            --productsToBuy;
            if (productsToBuy >= 1 && doneWents < maxWents && director && director->GoToNextShelf(this)) return;
            // Reached when the wish is used up or no further shelf could be started. Goods or a
            // car bill have to be paid for; a customer with neither leaves without queueing.
            if (!BoughtProducts().empty() || OwesForCar()) TryGoToCheckout();
            else if (director) director->LeaveShop(this);
            break;
        case ClientDestionation::Queue: break;
        case ClientDestionation::Checkout: TryGoToCheckout(); break;
        // Tries the exit walk again with the point that LeaveShop stored.
        case ClientDestionation::Exit: LeaveShop(leavePoint.get()); break;
        case ClientDestionation::GymMachine:
        case ClientDestionation::GymBandTable: NextGymAction(); break;
        case ClientDestionation::StoreDoor:
        case ClientDestionation::Vehicle:
            // The walk to the door or to the vehicle ended short of it: rather than stand
            // listed for ever (which keeps the day from ending), the client goes.
            SendOut();
            break;
    }
}

void StoreClient::SendOut() {
    // The vehicle is given up before the customer goes, so that its spot can be moved again and a
    // new buyer can be set.
    ReleaseTargetVehicle();
    if (ClientManager* director = Director()) director->LeaveShop(this);
    else LeaveShop(nullptr);
}

// ---- shopping -----------------------------------------------------------------------------------

bool StoreClient::GoToFirstCupboard(ShelvesList* board, int desiredProds) {
    // The wish is also the ceiling on walks. Trying several parts in a row sets the same numbers
    // again, which changes nothing as long as no walk has started.
    maxWents = productsToBuy = desiredProds;
    if (game::ClientModel* model = ClientModel()) model->Init(true);
    return GoToCupboard(board);
}

bool StoreClient::GoToCupboard(ShelvesList* board) {
    // nextCupboard and doneWents change only after the walk has started, so a part out of reach
    // costs the customer none of its walks.
    if (!board || !Walk(board->ClientPosition.get(), ClientDestionation::Shelf)) return false;
    nextCupboard = board;
    ++doneWents;
    return true;
}

void StoreClient::HandleShelfReached() {
    const engine::GameObject* at = nextCupboard->ClientPosition.get();
    // rotateSpeed works as degrees per second and must be above zero: a 90 degree turn at a speed
    // of 180 takes half a second. A customer already facing the right way gets a time of 0, and
    // TurnTo goes straight on to BuyProduct.
    const float angle = AngleBetween(transform()->forward(), at->transform()->forward());
    if (game::ClientModel* model = ClientModel()) model->PlayIdle();
    TurnTo(
        at, angle / rotateSpeed, [this] { BuyProduct(); }, false);
}

void StoreClient::BuyProduct() {
    ShelvesList* part = nextCupboard.get();
    // The stock is asked again on arrival, because another customer may have emptied the part
    // during the walk.
    ShopProduct* unit = part && part->HasProductsToBuy() ? part->GetRandomProductToBuy() : nullptr;
    if (unit) {
        if (game::ClientModel* model = ClientModel()) model->PlayBuy();
        boughtProducts.emplace_back(unit);
        pdatas.push_back(unit->GetProductData());
        unit->SetCurrentPrice();
        // The grab routine ends by scheduling the next action, and the other branch schedules its
        // own follow-up. Without one of them the customer would stand at the shelf.
        StartCoroutine(ScheduledGrabProduct(unit, grabWait));
    } else {
        CheckShowToExpensive(part);
    }
    // Cleared only after both branches have used the part. A vehicle buyer does not pass through
    // here and keeps its part until the sale or the release.
    nextCupboard = nullptr;
}

engine::Routine StoreClient::ScheduledGrabProduct(engine::Ref<ShopProduct> prod, float time) {
    if (prod) prod->SetCanBeScanned(false);
    co_await engine::Wait{time};
    if (prod && HandProductPos) {
        prod->transform()->SetParent(HandProductPos->transform(), true);
        engine::tween::DOLocalMove(prod->transform(), engine::Vec3{0}, handMoveTime);
    }
    // Awaiting the second routine keeps hand, bag and next step in order. If the unit disappears
    // on the way its moves are skipped, but the waits and the next action still run, so the visit
    // goes on.
    co_await ScheduledPutBag(prod, bagWait);
}

engine::Routine StoreClient::ScheduledPutBag(engine::Ref<ShopProduct> p, float time) {
    co_await engine::Wait{time};
    if (p) {
        // A model without a bag parent carries the units on the customer itself.
        engine::Transform* bag = BoughtProductParent ? BoughtProductParent->transform() : transform();
        p->transform()->SetParent(bag, true);
        p->MoveTo(bag, bagMoveTime, true);
    }
    ScheduleNextAction(afterBagWait);
}

void StoreClient::CheckShowToExpensive(ShelvesList* cup) {
    // The bubble is meant for goods that stand there but that HasProductsToBuy turned down; an
    // empty part shows none.
    if (cup && cup->HasProducts())
        if (const ProductData* product = cup->GetFirstProductData()) ShowToExpensiveInfo(product);
    // A customer with something to pay for goes on through NextAction and may try another shelf.
    // One with nothing leaves after the same wait, even if it had wishes left.
    if (!BoughtProducts().empty() || OwesForCar()) ScheduleNextAction(nothingToBuyWait);
    else StartCoroutine(ScheduledLeaveShop(nothingToBuyWait));
}

// A driver who took fuel or a wash himself pays for it at the checkout, goods or none.
bool StoreClient::OwesForCar() const { return ClientCar && ClientCar->SelfServiceBill() > 0; }

void StoreClient::ShowToExpensiveInfo(const ProductData* product) {
    const std::string name = product->ProductProducerName() + " " + product->ProductClassName();
    ShowBubble("<color=red>" + name + " is too expensive </color> here", failureInfoTime);
}

engine::Routine StoreClient::ScheduledLeaveShop(float time) {
    co_await engine::Wait{time};
    if (ClientManager* director = Director()) director->LeaveShop(this);
}

void StoreClient::GoToStoreDoorThenTakeProductsOrGoCheckout() {
    // Set before the walk, unlike in Walk, because the fallback below needs it too: when no walk
    // starts, NextAction finds StoreDoor and sends the client out.
    currentDestination = ClientDestionation::StoreDoor;
    Store* store = TheStore();
    game::WalkingClient* walker = WalkingClient();
    const bool walking =
        store && store->DoorPoint && walker &&
        walker->TryMove(store->DoorPoint->transform()->position(), [self = engine::Ref<StoreClient>(this)] {
            if (self) self->OnDestinationReached();
        });
    game::ClientModel* model = ClientModel();
    if (walking) {
        if (model) model->PlayWalk();
        return;
    }
    if (model) model->PlayIdle();
    ScheduleNextAction(notReachedWait);
}

// Turns a driver who has come in into a shopper: draws a wish, tries the full parts from a random
// one on, and goes to the checkout when there is none or none can be reached.
void StoreClient::GoTakeProductsOrGoCheckout() {
    Store* store = TheStore();
    const std::vector<ShelvesList*> full = store ? store->GetFullCupboardParts() : std::vector<ShelvesList*>{};
    if (!full.empty()) {
        const DataSaver* saver = DataSaver::Instance();
        // Without a save the level counts as 0, which gives the lowest cap of 2.
        const int cap = DriverWishCap(saver ? const_cast<DataSaver*>(saver)->GetStoreLevel() : 0);
        // The store needs no test here, as the list of full parts can hold something only when
        // there is one.
        const int kinds = static_cast<int>(store->GetAvailableProducts().size());
        // The upper bound is exclusive. With 3 kinds and a cap of 3, min(3 + 1, 3) is 3 and the
        // wish is 1 to 3; with 1 kind and a cap of 5 it is 1 or 2.
        const int wish = engine::Random::Simulation().Range(1, std::min(kinds + 1, cap) + 1);
        if (ClientManager::TryFromRandomStart(
                full, [this, wish](ShelvesList* part) { return GoToFirstCupboard(part, wish); }))
            return;
    }
    TryGoToCheckout();
}

// ---- bubbles ------------------------------------------------------------------------------------

void StoreClient::ShowBubble(const std::string& text, float hideDelay) {
    Environment* env = Environment::Instance();
    if (!env || !InfoPos) return;
    engine::GameObject* info = env->CreateInfo(InfoPos->transform()->position());
    if (!info) return;
    info->transform()->SetParent(InfoPos->transform(), true);
    if (auto* label = info->GetComponentInChildren<engine::TextLabel3D>(true)) label->SetText(text);
    // A bubble with stayingInfo gets no hiding tween; it remains until HideAllInfosInstant or
    // until its customer goes.
    if (hideDelay >= stayingInfo) return;
    engine::tween::DOScale(info->transform(), 0.f, infoHideTime).SetDelay(hideDelay).OnComplete([info] {
        engine::Destroy(info);
    });
}

void StoreClient::ShowFailureInfo(const std::string& lab, float hideDelay) {
    ShowBubble("<color=red>" + lab + "</color>", hideDelay);
}

void StoreClient::ShowInfo(const std::string& lab, float hideDelay) {
    ShowBubble("<color=blue>" + lab + "</color>", hideDelay);
}

void StoreClient::ShowInfo(float duration, const std::string& text) { ShowBubble(text, duration); }

void StoreClient::HideAllInfosInstant() {
    if (!InfoPos) return;
    // Walks over a copy, so changes to the child list cannot upset the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(InfoPos->transform()->children())) {
        // A bubble may still have its delayed hiding tween. That one has to go first, or both
        // tweens would end by destroying the same object.
        engine::tween::Kill(child);
        engine::GameObject* info = child->gameObject();
        engine::tween::DOScale(child, 0.f, infoHideTime).OnComplete([info] { engine::Destroy(info); });
    }
}

namespace {
std::string Text(const char* key) { return LocalizationManager::GetLocalizedString(key); }
}  // namespace

void StoreClient::ShowThanksForFueling() { ShowInfo(Text("CLIENT_INFO_THANKS_FOR_FUELING"), stayingInfo); }
void StoreClient::ShowThanksForFuelingButLowAmount() {
    ShowInfo(Text("CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_LOW_AMOUNT"), stayingInfo);
}
void StoreClient::ShowThanksForFuelingButTooMuchAmount() {
    ShowInfo(Text("CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_MUCH_AMOUNT"), stayingInfo);
}
void StoreClient::ShowFuelFailure() {
    // Starts hiding one second before the next try is due, so a timeout of 10 shows the bubble for
    // 9.
    ShowFailureInfo(Text("CLIENT_INFO_EMPTY_GAS_PUMP"), nextTryGetGymMachineTimeout - 1.f);
}
void StoreClient::ShowWashingFailure() {
    ShowFailureInfo(Text("CLIENT_INFO_EMPTY_WASHING_STATION"), nextTryGetGymMachineTimeout - 1.f);
}
void StoreClient::ShowFuelHelpFailure() {
    ShowFailureInfo(Text("CLIENT_INFO_WAIT_FOR_FUELING_HELP_TOO_MUCH_TIME"), failureInfoTime);
}
void StoreClient::ShowNeedFuelingHelp() { ShowFailureInfo(Text("CLIENT_INFO_NEED_FUELING_HELP"), stayingInfo); }
void StoreClient::ShowThanksForJobHelpInfo(float duration) {
    ShowInfo(Text("UI_JOB_CLIENT_ACCEPT_JOB_INFO"), duration);
}
void StoreClient::ShowOnRejectJobInfo() { ShowFailureInfo(Text("UI_JOB_CLIENT_REJECT_JOB_INFO"), failureInfoTime); }

// ---- the checkout queue -------------------------------------------------------------------------

void StoreClient::TryGoToCheckout() {
    ClientManager* director = Director();
    if (director && director->GoToCheckout(this)) return;
    HandleCannotGoToCheckout();
}

bool StoreClient::GoToCheckout(game::Checkout* ch) {
    engine::GameObject* slot = ch ? ch->GetNextQueuePosition() : nullptr;
    if (!slot) return false;
    // Settles the bag as hidden for someone who comes straight to the checkout. A shopper's bag
    // was decided at its first shelf, so this call leaves it alone.
    if (game::ClientModel* model = ClientModel()) model->Init(false);
    if (!Walk(slot, ClientDestionation::Checkout)) return false;
    // Joins only after the walk has started. Queued earlier, a customer who cannot get there would
    // hold a place that the ones behind it wait for.
    ch->AddToQueue(this);
    checkout = ch;
    queueSlot = slot;
    return true;
}

void StoreClient::HandleCannotGoToCheckout() {
    // With maxTries at 2, the first failure shows CLIENT_INFO_1, the second CLIENT_INFO_2, and the
    // third shows CLIENT_INFO_0 and sends the customer out.
    if (currentTriess < maxTries) {
        ++currentTriess;
        if (game::ClientModel* model = ClientModel()) model->PlayIdle();
        ShowFailureInfo(Text(currentTriess % 2 == 1 ? "CLIENT_INFO_1" : "CLIENT_INFO_2"), failureInfoTime);
        // The retry depends on where the customer was: from a shelf it passes through the shelf
        // step again, from a queue it asks for a checkout directly.
        ScheduleNextAction(nextTryTimeout);
        return;
    }
    ShowFailureInfo(Text("CLIENT_INFO_0"), failureInfoTime);
    SendOut();
}

bool StoreClient::MoveInQueue(engine::GameObject* pos) {
    // The one served at the counter already stands there: a second arrival would start
    // its sale again with an empty bill.
    if (atCounter_) return true;
    // Kept up to date even if the walk below fails; ScheduledLeaveQueue clears it in that case.
    queueSlot = pos;
    if (Walk(pos, ClientDestionation::Checkout)) return true;
    game::WalkingClient* walker = WalkingClient();
    // Second attempt, which accepts the closest spot that can be reached. It bypasses Walk, so the
    // destination and the clip are set by hand.
    if (pos && walker &&
        walker->TryMoveToOrClosest(pos->transform()->position(), [self = engine::Ref<StoreClient>(this)] {
            if (self) self->OnDestinationReached();
        })) {
        currentDestination = ClientDestionation::Checkout;
        if (game::ClientModel* model = ClientModel()) model->PlayWalk();
        return true;
    }
    // Out of reach of its new place: it leaves this queue (next frame, as the checkout is
    // walking the queue now) and tries another checkout with the tries it has left.
    StartCoroutine(ScheduledLeaveQueue());
    return false;
}

engine::Routine StoreClient::ScheduledLeaveQueue() {
    co_await engine::NextFrame{};
    // Membership is checked again because a frame has passed and the customer may already be out
    // of the queue.
    if (checkout && checkout->ClientExist(this)) checkout->RemoveFromQueue(this);
    checkout = nullptr;
    queueSlot = nullptr;
    HandleCannotGoToCheckout();
}

void StoreClient::HandleCheckoutQueueReached() {
    // Reaching a slot is not enough to be served. Until the checkout accepts this customer it
    // idles, turns to the queue direction and waits for MoveInQueue to bring it forward.
    if (checkout && checkout->ClientExist(this) && checkout->CheckCanCheckout(this)) {
        StartCheckout();
        return;
    }
    if (game::ClientModel* model = ClientModel()) model->PlayIdle();
    TurnTo(checkout ? checkout->GetQueuePosition() : nullptr, queueTurnTime, nullptr, true);
}

void StoreClient::StartCheckout() {
    if (game::ClientModel* model = ClientModel()) model->PlayIdle();
    // Set before the checkout is told, so if the queue moves during that call, MoveInQueue already
    // leaves this customer where it stands.
    atCounter_ = true;
    checkout->StartCheckout(this);
    // The goods go down only when the turn has finished.
    TurnTo(
        checkout->GetCheckoutPosition(), queueTurnTime, [this] { PlaceProducts(); }, true);
}

void StoreClient::PlaceProducts() {
    const std::vector<ShopProduct*> units = BoughtProducts();
    if (units.empty() && checkout && PaysByGymBand()) {
        // Nothing to hand over: the band is all there is to scan, and its scan starts the
        // payment with the trainings on the bill.
        StartGymBandScan();
        return;
    }
    // A driver with just a car bill has no goods to scan, so no last scan can start the payment.
    // It starts once the player is at a checkout instead.
    if (units.empty() || !checkout) {
        StartCoroutine(ScheduledWaitForPlayerAtCheckout());
        return;
    }
    for (ShopProduct* unit : units) checkout->AddProductToCheckout(unit);
}

engine::Routine StoreClient::ScheduledWaitForPlayerAtCheckout() {
    co_await engine::WaitUntil{[] {
        const InteractionSystem* system = InteractionSystem::Instance();
        // A missing interaction system counts as no player yet, so the wait simply continues.
        return system && system->CurrentCheckout() != nullptr;
    }};
    StartPayment();
}

// ---- paying -------------------------------------------------------------------------------------

game::CheckoutType StoreClient::GetCheckoutType() {
    DataSaver* saver = DataSaver::Instance();
    const int done = saver ? saver->GetCheckouts() : 0;
    // The first sale of a save is paid in cash and the second by card; from the third on it is an
    // even draw. Without a save the count is 0, which gives cash.
    if (done == 0) return CheckoutType::Cash;
    if (done == 1) return CheckoutType::Card;
    return engine::Random::Simulation().Value() < 0.5f ? CheckoutType::Cash : CheckoutType::Card;
}

void StoreClient::HoldOut(engine::GameObject* held, bool mobile) {
    if (!held) {
        Log::Error("customer {}: nothing to pay with", gameObject()->name());
        return;
    }
    // The local position and rotation are reset below, so the held object sits exactly on
    // MoneyPos, or on the customer when there is none.
    held->transform()->SetParent(MoneyPos ? MoneyPos->transform() : transform(), false);
    held->transform()->SetLocalPosition(engine::Vec3{0});
    held->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    paymentObject = held->GetComponent<PaymentObject>();
    if (paymentObject) paymentObject->Init(this, mobile);
    else Log::Error("customer {}: {} cannot be tapped", gameObject()->name(), held->name());
}

void StoreClient::StartPayment() {
    // Several paths reach here for one visit (the last scan, the wait for the player, a
    // cashier); a second start would hold out a second cash whose tap books the sale again.
    if (StartedPayment) return;
    StartedPayment = true;
    // Makes the newly held object answer a tap, whatever happened to an earlier payment.
    paymentTaken_ = false;
    currentCheckoutType = GetCheckoutType();
    Environment* env = Environment::Instance();
    // Stays null without an Environment; HoldOut then logs it and there is nothing to tap.
    engine::GameObject* held = nullptr;
    if (env) held = currentCheckoutType == CheckoutType::Card ? env->CreateCard() : env->CreateCash();
    HoldOut(held, false);
    if (game::ClientModel* model = ClientModel()) model->PlayGiveMoney();
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->ShowInitialInteractionHint(currentCheckoutType == CheckoutType::Card
                                                 ? InitialIteractionHint::TapCard
                                                 : InitialIteractionHint::TapMoney,
                                             false);
}

void StoreClient::StartMobilePayment(bool /*canInteract*/, std::function<void()> onDone) {
    // Run by PayByCash after a vehicle sale or a finished job. The fuel and wash branch does not
    // use it and tells the car instead.
    onMobilePaymentDone = std::move(onDone);
    paymentTaken_ = false;
    Environment* env = Environment::Instance();
    HoldOut(env ? env->CreateCash() : nullptr, true);
    if (game::ClientModel* model = ClientModel()) model->PlayGiveMoney();
}

void StoreClient::PayByCash(bool isMobilePayment) {
    // One payment answers one tap, however many reach it.
    if (paymentTaken_) return;
    paymentTaken_ = true;
    if (game::ClientModel* model = ClientModel()) {
        // The hand-over pose may have been stopped by now, so the animator is set going again
        // before it fades to idle.
        model->Resume();
        model->PlayIdle();
    }
    if (!isMobilePayment) {
        // At a checkout the sale is left to the checkout. The branches below are for payments made
        // away from it, which are booked here.
        if (checkout) checkout->StartPayment(CheckoutType::Cash);
        return;
    }
    GameManager* gm = GameManager::Instance();
    ClientManager* director = Director();
    game::NegotiationsClient* talk = NegotiationsClient();
    // The order decides what is paid for: a car at a pump or washing station comes first, then a
    // vehicle on sale, then a job.
    if (ClientCar && (ClientCar->TargetGasPump || ClientCar->TargetWashingStation)) {
        float price = ClientCar->FueledFuelPrice;
        // A pump takes precedence when both targets are set. A wash costs the store's own price,
        // or 0 when there is no washing data.
        if (!ClientCar->TargetGasPump) {
            const WashingStationsManager* wash = WashingStationsManager::Instance();
            price = wash && wash->WashingData ? wash->WashingData->MyStorePrice() : 0.f;
        }
        // Halves go to the even cent: 0.125 becomes 0.12, while 0.375 becomes 0.38.
        const float income = RoundCents(price);
        if (gm) gm->OnCheckoutCompleted(income, income, 0, nullptr);
        // The client is not sent out here, as it is still the car's turn to act; the two branches
        // below end the visit themselves.
        ClientCar->OnMobilePaymentDone();
    } else if (talk && talk->VehicleOnSale()) {
        // Read before the vehicle is taken away, since the sale is booked with this amount
        // afterwards.
        const auto offer = static_cast<float>(talk->VehicleNegotiationsContext.OfferValue);
        RemoveVehicleFromCurrentCupboard();
        if (gm) gm->OnCheckoutCompleted(offer, offer, 1, nullptr);
        if (onMobilePaymentDone) onMobilePaymentDone();
        if (GameManager::OnSellVehicle) GameManager::OnSellVehicle.Raise();
        if (director) director->LeaveShop(this);
    } else if (ActiveJobDatabox) {
        game::JobClient* job = JobClient();
        // Without a JobClient the job pays as one whose negotiations were not upgraded.
        if (gm) gm->OnJobCompleted(ActiveJobDatabox->GetIncome(job && job->NegotiationsUpgraded));
        if (onMobilePaymentDone) onMobilePaymentDone();
        if (director) director->LeaveShop(this);
    } else {
        // Nothing to be paid for (the vehicle went meanwhile): a zero sale would still count
        // as a checkout, so none is booked and the client goes.
        Log::Warning("customer {}: a payment with nothing to pay for", gameObject()->name());
        SendOut();
    }
}

void StoreClient::PayByCard(engine::Transform* card) {
    if (paymentTaken_ || !card || !checkout) return;
    // Set only after the tests above, so a call refused for lack of a card or checkout does not
    // use up the payment.
    paymentTaken_ = true;
    if (game::ClientModel* model = ClientModel()) {
        model->Resume();
        model->PlayIdle();
    }
    // Remembered so that LeaveShop can take the card back from the counter.
    cardObj = card->gameObject();
    engine::Transform* pos = checkout->CardPos ? checkout->CardPos->transform() : checkout->transform();
    card->SetParent(pos, true);
    // The checkout hears of the payment when the card lands. The tween is linked to the customer,
    // so if the customer is destroyed during the flight, no payment is opened.
    engine::tween::DOLocalMove(card, engine::Vec3{0}, cardFlightTime)
        .SetLink(this)
        .OnComplete([self = engine::Ref<StoreClient>(this)] {
            if (self && self->checkout) self->checkout->StartPayment(CheckoutType::Card);
        });
    engine::tween::DOLocalRotateQuaternion(card, engine::Quat(1, 0, 0, 0), cardFlightTime);
    engine::tween::DOScale(card, pos->localScale(), cardFlightTime);
}

void StoreClient::OnCheckoutOccupyByWorkerChanged(bool value) {
    if (!paymentObject || paymentTaken_) return;
    // A customer whose sale was booked, or who left the queue, only waits for its cash to
    // go: taken now, it would open a payment that nothing can end.
    if (!value && !(checkout && checkout->CheckCanCheckout(this))) return;
    // While a worker serves the checkout the player cannot tap the payment; when the worker goes,
    // the tap is given back.
    if (value) paymentObject->DisableInteraction();
    else paymentObject->EnableInteraction();
}

// ---- leaving ------------------------------------------------------------------------------------

void StoreClient::LeaveShop(engine::GameObject* leave) {
    if (cardObj) {
        engine::Transform* card = cardObj->transform();
        card->SetParent(transform(), true);
        engine::tween::DOLocalMove(card, engine::Vec3{0, 1, 0}, leaveCleanupDelay);
        engine::Destroy(cardObj.get(), leaveCleanupDelay);
        // LeaveShop can run again when no way out is found, and the cleared reference keeps the
        // card from being collected twice.
        cardObj = nullptr;
    }
    if (paymentObject) {
        // The cash goes with the client: a tap on it meanwhile would pay or send it out again.
        paymentObject->DisableInteraction();
        engine::Destroy(paymentObject->gameObject(), leaveCleanupDelay);
    }
    // Stored for the retries, which call LeaveShop again with the same point.
    leavePoint = leave;
    UnequipGymBand();
    // A machine it gave up on or never reached is free for the next customer.
    ReleaseGymMachine(nextGymMachine.get());
    // Has to be set before any attempt to move: the wait at the end leads back here only when
    // NextAction finds Exit.
    currentDestination = ClientDestionation::Exit;
    atCounter_ = false;
    if (ClientCar) {
        // A driver leaves by car and ignores the leave point. While the car cannot set off, the
        // whole call is repeated after leaveRetryWait.
        if (!ClientCar->GoGetInCarAndDriveOutCity())
            ClientCar->DelayedAction(leaveRetryWait, [self = engine::Ref<StoreClient>(this)] {
                if (self) self->LeaveShop(self->leavePoint.get());
            });
        return;
    }
    if (!leave) {
        // Nowhere to walk to: the customer simply goes.
        OnShopLeft();
        return;
    }
    game::WalkingClient* walker = WalkingClient();
    game::ClientModel* model = ClientModel();
    // Not started through Walk, whose arrival would go to OnDestinationReached and schedule
    // another exit walk; this one ends in OnShopLeft.
    if (walker && walker->TryMove(leave->transform()->position(), [self = engine::Ref<StoreClient>(this)] {
            if (self) self->OnShopLeft();
        })) {
        if (model) model->PlayWalk();
        return;
    }
    if (model) model->PlayIdle();
    // With Exit as the destination this calls LeaveShop again, so a blocked customer keeps trying
    // until a path opens.
    ScheduleNextAction(leaveRetryWait);
}

void StoreClient::OnShopLeft() { engine::Destroy(gameObject()); }

// ---- the vehicle buyer --------------------------------------------------------------------------

bool StoreClient::TryStartMoveToVehicle(Vehicle* foundVehicle, ShelvesList* foundShelvesList) {
    // A buyer comes for the vehicle alone, so it has no shelf wishes and no shelf walks.
    maxWents = productsToBuy = 0;
    if (game::ClientModel* model = ClientModel()) model->Init(false);
    // Nothing is claimed before the walk has started: on failure the vehicle has no new buyer and
    // its spot can still be moved.
    if (!foundVehicle || !foundShelvesList ||
        !Walk(foundShelvesList->ClientPosition.get(), ClientDestionation::Vehicle))
        return false;
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->Init(this, foundVehicle);
    nextCupboard = foundShelvesList;
    TargetVehicle = foundVehicle;
    // Stays set even if the vehicle disappears, so ReleaseTargetVehicle still knows that this
    // customer blocked a spot.
    vehicleBuyer_ = true;
    // Holds the spot in place while the buyer walks and negotiates. The sale or
    // ReleaseTargetVehicle lifts this again.
    if (foundShelvesList->Cupboard) foundShelvesList->Cupboard->blockMoving = true;
    foundVehicle->SetBuyer(this);
    return true;
}

void StoreClient::HandleVehicleReached() {
    const engine::GameObject* at = nextCupboard->ClientPosition.get();
    // nextCupboard and its ClientPosition were checked on arrival, so they are used here without a
    // test.
    const float angle = AngleBetween(transform()->forward(), at->transform()->forward());
    if (game::ClientModel* model = ClientModel()) model->PlayIdle();
    TurnTo(
        at, angle / rotateSpeed, [this] { StartWantToBuyVehicle(); }, false);
}

void StoreClient::StartWantToBuyVehicle() {
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->SetAllowNegotiations(true, true);
}

void StoreClient::RemoveVehicleFromCurrentCupboard() {
    if (!nextCupboard || !TargetVehicle) return;
    TargetVehicle->gameObject()->SetActive(false);
    // The shelf gives the vehicle up before the object is destroyed. It is taken as the last
    // product of the part's first shelf.
    if (!nextCupboard->Shelves.empty() && nextCupboard->Shelves.front())
        nextCupboard->Shelves.front()->RemoveLastProduct();
    // The buyer's negotiation kept where it stood for the sale effect; nothing else needs it.
    engine::Destroy(TargetVehicle->gameObject());
    TargetVehicle = nullptr;
    // Lifted here because TargetVehicle is now empty and the customer goes on to leave through the
    // director, not through SendOut.
    if (nextCupboard->Cupboard) nextCupboard->Cupboard->blockMoving = false;
}

void StoreClient::ReleaseTargetVehicle() {
    // An ordinary shopper may also have a nextCupboard, and must not unblock a spot that it did
    // not block.
    if (!vehicleBuyer_) return;
    // The claim is cleared only if it is still this customer's, so another buyer's stays. A second
    // call finds no vehicle and has no claim to clear.
    if (TargetVehicle && TargetVehicle->buyer.get() == this) TargetVehicle->SetBuyer(nullptr);
    // Also when the vehicle itself is gone: its spot must not stay blocked.
    if (nextCupboard && nextCupboard->Cupboard) nextCupboard->Cupboard->blockMoving = false;
    TargetVehicle = nullptr;
}

}  // namespace game
