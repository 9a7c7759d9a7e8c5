/*
 * Runs one checkout from queue to booked sale. StartCheckout clears the bill, AddProductToCheckout
 * lays units on the counter, and OnProductScanned moves each one from CheckoutedProducts to
 * toBePaid while currentPayment grows. When the counter is empty the customer is asked to pay, and
 * StartPayment opens the cash or card view. ConfirmChange, TryPayWithCard and
 * AutoProceedWithPayment all end in HandlePaymentCorrect, which sends the customer out, moves the
 * queue up and books the sale. The optional paymentOpen is the gate that makes late cash and card
 * input harmless.
 */
#include "game/store/checkout/Checkout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/render/TextLabel3D.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/checkout/ChangeLabels.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Checkout)

namespace {
constexpr float counterJumpHeight = 0.1f;
constexpr float changeFlightTime = 0.3f;
constexpr float changeDestroyDelay = 0.4f;
constexpr float changeScatter = 0.1f;
constexpr float changePileStep = 0.001f;
constexpr float markScale = 0.1f;
constexpr float markTweenTime = 0.3f;
constexpr float markHoldTime = 0.7f;

void LoadAction(engine::Fields& f, const char* name, ActionData& action) {
    // An absent field leaves the action as it was; a present one is loaded, and each problem found
    // is logged under the field's name.
    if (!f.Has(name)) return;
    std::vector<std::string> problems;
    action.Load(f.Raw()[name], problems);
    for (const auto& p : problems) engine::Log::Error("checkout: {}: {}", name, p);
}

void PlayerSound(PlayerEffect effect) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayPlayerEffect(effect);
}

void ShowHint(InitialIteractionHint hint, bool left) {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->ShowInitialInteractionHint(hint, left);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool flag) {
    if (go) go->SetActive(flag);
}

// A point of the unit disc, every point equally likely.
engine::Vec2 InsideUnitCircle() {
    for (;;) {
        const engine::Vec2 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
        // Points are drawn from the square around the disc and those in the corners are thrown
        // away; about 79 in 100 are kept, so the loop is short.
        if (glm::dot(p, p) <= 1.f) return p;
    }
}
}  // namespace

void Checkout::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("PlayerPosition", PlayerPosition)("WorkerPosition", WorkerPosition)("PlayerLeftPosition", PlayerLeftPosition)(
        "ClientPosition", ClientPosition)("queuePositions", queuePositions)("productPositions", productPositions)(
        "CheckoutBag", CheckoutBag)("toPayAmount", toPayAmount)("changeSpawnPoint", changeSpawnPoint)(
        "changePoint", changePoint)("CashPaymentView", CashPaymentView)("PaymentCorrect", PaymentCorrect)(
        "CardPaymentView", CardPaymentView)("TerminalValue", TerminalValue)("CardPos", CardPos)("Collider", Collider)(
        "fuelingWashingLabels", fuelingWashingLabels)("fuelingLabel", fuelingLabel)("washingLabel", washingLabel);
    LoadAction(f, "CheckoutAction", CheckoutAction);
    LoadAction(f, "LeaveAction", LeaveAction);
}

MainUIManager* Checkout::MainUI() { return InteractionSystem::MainUI(); }

// ---- queue

void Checkout::PruneQueue() {
    // A customer destroyed while queueing leaves an empty ref behind, and these are dropped here.
    std::erase_if(clientsQueue, [](const engine::Ref<StoreClient>& c) { return !c; });
}

int Checkout::GetQueueLength() const {
    // Counts live customers alone, so the result is the same before and after pruning.
    return static_cast<int>(
        std::count_if(clientsQueue.begin(), clientsQueue.end(), [](const auto& c) { return static_cast<bool>(c); }));
}

// Reports full one place early: with 5 positions it is true from 4 customers on. With no positions
// the limit is -1, so the queue counts as full at once.
bool Checkout::HasMaxQueue() const { return GetQueueLength() >= static_cast<int>(queuePositions.size()) - 1; }

engine::GameObject* Checkout::GetNextQueuePosition() const {
    const int length = GetQueueLength();
    if (length >= static_cast<int>(queuePositions.size())) return nullptr;
    // The number of customers is also the index of the first free place: two customers hold 0 and
    // 1, so the next one gets 2.
    return queuePositions[static_cast<size_t>(length)].get();
}

void Checkout::AddToQueue(StoreClient* client) {
    PruneQueue();
    // A customer holds one slot: a second would be served and paid for twice.
    ENGINE_ASSERT(!ClientExist(client));
    // A null client adds no slot.
    if (client) clientsQueue.emplace_back(client);
}

bool Checkout::CheckCanCheckout(StoreClient* client) const {
    for (const auto& c : clientsQueue)
        if (c) return c.get() == client;
    return false;
}

bool Checkout::ClientExist(StoreClient* client) const {
    return client &&
           std::find(clientsQueue.begin(), clientsQueue.end(), engine::Ref<StoreClient>(client)) != clientsQueue.end();
}

void Checkout::RemoveFromQueue(StoreClient* client) {
    // Somebody who is not in the queue changes nothing, and the others are not told to move again.
    if (!ClientExist(client)) return;
    // Empty refs go in the same pass, which is why the loop below can call every remaining entry
    // without a test.
    std::erase_if(clientsQueue, [client](const engine::Ref<StoreClient>& c) { return !c || c.get() == client; });
    for (size_t i = 0; i < clientsQueue.size() && i < queuePositions.size(); ++i)
        clientsQueue[i]->MoveInQueue(queuePositions[i].get());
}

engine::GameObject* Checkout::GetCheckoutPosition() const {
    return queuePositions.empty() ? nullptr : queuePositions[0].get();
}

engine::GameObject* Checkout::GetQueuePosition() const {
    // Index 1 is the first place behind the counter, so at least two positions are needed.
    return queuePositions.size() < 2 ? nullptr : queuePositions[1].get();
}

// ---- serving

void Checkout::StartCheckout(StoreClient* client) {
    // Everything the last customer left in the lists and sums goes before the new one is taken on,
    // or old units and change would count towards the new bill.
    CheckoutedProducts.clear();
    currentProductPos = 0;
    currentPayment = 0;
    UpdateToPay(CheckoutType::Cash);
    toBePaid.clear();
    currentChange = 0;
    changeModels.clear();
    SetActive(CheckoutBag, !CheckoutedProducts.empty());
    // Calls off a ScheduledResetView still waiting from the last sale; it would otherwise set the
    // new customer's bill to zero.
    resetingView = false;
    currentClient = client;
    // The pile of change starts again at its base height, since AddMoreChange raises this point
    // with each piece.
    if (changePoint) currentChangePoint = changePoint->transform()->position();
    // A driver pays here, once, for the fuel he drew and the wash he took himself.
    if (client && client->ClientCar) {
        currentPayment += client->ClientCar->SelfServiceBill();
        UpdateToPay(CheckoutType::Cash);
    }
}

void Checkout::AddProductToCheckout(ShopProduct* unit) {
    if (!unit) return;
    unit->gameObject()->SetActive(true);
    if (!productPositions.empty()) {
        // Keeps the index inside the list, whatever currentProductPos holds.
        const size_t at = std::min(static_cast<size_t>(currentProductPos), productPositions.size() - 1);
        unit->PlaceOnSpot(productPositions[at].get(), ShopProduct::Location::OnCheckout, counterJumpHeight, false,
                          false);
    }
    StartCoroutine(ScheduledReadyForCheckout(unit));
    CheckoutedProducts.emplace_back(unit);
    // The position stops at the last one: with 3 places, five units land on 0, 1, 2, 2 and 2.
    if (currentProductPos < static_cast<int>(productPositions.size()) - 1) ++currentProductPos;
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT);
}

engine::Routine Checkout::ScheduledReadyForCheckout(engine::Ref<ShopProduct> unit) {
    co_await engine::Wait{readyForCheckoutDelay};
    // The unit may have been destroyed during the wait.
    if (!unit) co_return;
    unit->SetReadyForCheckout(this, playerInCheckout);
    // By now the unit is in the list, so a count of 1 means it lies there alone; the hint is not
    // repeated for a fuller counter.
    if (playerInCheckout && CheckoutedProducts.size() == 1) ShowHint(InitialIteractionHint::TapToScan, false);
}

void Checkout::OnProductScanned(ShopProduct* unit) {
    const auto it = std::find(CheckoutedProducts.begin(), CheckoutedProducts.end(), engine::Ref<ShopProduct>(unit));
    // A unit that is not on the counter, such as one already scanned, is ignored, so its price is
    // added once.
    if (!unit || it == CheckoutedProducts.end()) return;
    CheckoutedProducts.erase(it);
    toBePaid.emplace_back(unit);
    currentPayment += unit->GetCurrentPrice();
    UpdateToPay(CheckoutType::Cash);
    if (CheckoutedProducts.empty() && currentClient && currentClient->PaysByGymBand()) {
        // The band comes last: its scan adds the trainings and starts the payment.
        currentClient->StartGymBandScan();
    } else if (CheckoutedProducts.empty() && currentClient) {
        currentClient->StartPayment();
        // The bill is written again here because a card payment shows it in another colour.
        UpdateToPay(currentClient->CheckoutType());
        // The player stays seated until the customer has paid.
        if (!_isOccupiedByWorker)
            if (MainUIManager* ui = MainUI()) ui->ShowAvailableActions(nullptr);
    }
    PlayerSound(PlayerEffect::SCAN);
}

void Checkout::OnGymBandScanned() {
    // Without a current customer there are no trainings to bill and nobody to ask for payment.
    if (!currentClient) return;
    // On the bill before the payment is held out: a cashier takes the bill at once.
    for (const GymMachineData* machine : currentClient->UsedGymMachines())
        if (machine) currentPayment += machine->UsePrice();
    currentClient->StartPayment();
    UpdateToPay(CheckoutType::Cash);
}

void Checkout::UpdateToPay(CheckoutType type) {
    if (!toPayAmount) return;
    const std::string amount = fmt::format("{:.2f}", currentPayment);
    // The type changes just the colour: 12.5 reads $12.50, and for a card the same amount stands
    // inside yellow tags.
    toPayAmount->SetText(type == CheckoutType::Card ? "$<color=yellow>" + amount + "</color>" : "$" + amount);
}

int Checkout::UnitsCount() const { return static_cast<int>(toBePaid.size()); }

void Checkout::ShowFuelingWashingLabels(bool flag) { SetActive(fuelingWashingLabels, flag); }

std::vector<const ActionData*> Checkout::CurrentActions() const {
    if (!playerInCheckout) return {};
    // The pointer refers to this checkout's own member, so the list must not outlive the checkout.
    return {&LeaveAction};
}

void Checkout::HandlePaymentCorrect(float rawIncome, float income, int productsCount) {
    // Closed before anything else, so a further press on the change or card screen finds no open
    // payment and cannot book the sale again.
    paymentOpen.reset();
    StoreClient* client = currentClient.get();
    if (client) {
        if (ClientManager* clients = ClientManager::Instance()) clients->LeaveShop(client);
        else engine::Log::Warning("checkout {}: no customer director to send the customer out", gameObject()->name());
        // Does nothing if the customer has already left the queue during LeaveShop; otherwise
        // those behind him step forward.
        RemoveFromQueue(client);
    }
    SetActive(CheckoutBag, false);
    if (CashPaymentView) CashPaymentView->gameObject()->SetActive(false);
    ShowFuelingWashingLabels(false);
    if (PaymentCorrect) {
        PaymentCorrect->SetActive(true);
        engine::Transform* mark = PaymentCorrect->transform();
        mark->SetLocalScale(engine::Vec3{0});
        engine::tween::DOScale(mark, markScale, markTweenTime);
        // The mark grows in the first 0.3 s, holds, then shrinks from 0.7 s to 1.0 s.
        engine::tween::DOScale(mark, 0.f, markTweenTime).SetDelay(markHoldTime);
    }
    StartCoroutine(ScheduledResetView());
    if (GameManager* gm = GameManager::Instance()) {
        const auto actions = CurrentActions();
        // The list of actions is a local, so its address is good only until the call returns.
        gm->OnCheckoutCompleted(rawIncome, income, productsCount, &actions, this);
    } else {
        engine::Log::Error("checkout {}: no game manager books the sale", gameObject()->name());
    }
    PlayerSound(PlayerEffect::PAYMENT_OK);
}

engine::Routine Checkout::ScheduledResetView() {
    resetingView = true;
    co_await engine::Wait{viewResetDelay};
    // The mark is hidden in any case, but the bill is cleared only if no new customer has been
    // started during the wait.
    SetActive(PaymentCorrect, false);
    if (!resetingView) co_return;
    currentPayment = 0;
    UpdateToPay(CheckoutType::Cash);
}

void Checkout::SetOccupiedByWorker(bool value) {
    engine::Log::Info("CHECKOUT _isOccupiedByWorker change to {}", value);
    CanInteract = !value;
    _isOccupiedByWorker = value;
    if (value && playerInCheckout) playerInCheckout = false;
    // The customer is told last, when the flags already show who serves.
    if (currentClient) currentClient->OnCheckoutOccupyByWorkerChanged(value);
}

// ---- payment

float Checkout::GetCashRecieved(float bill) {
    constexpr int count = static_cast<int>(std::size(cashDenominations));
    // Should the draw be exactly 1, the product would equal count, and min brings it back to the
    // last entry.
    const int index = std::min(static_cast<int>(engine::Random::Simulation().Value() * count), count - 1);
    const float d = cashDenominations[index];
    // A zero entry stands for a customer who pays the exact bill, so no change is due.
    if (d == 0.f) return bill;
    // For a draw below 1, values up to 10 give 1, 2 or 3 extra pieces; larger ones give a single
    // extra piece.
    const int k = d <= 10.f ? 1 + static_cast<int>(std::floor(3.f * engine::Random::Simulation().Value())) : 1;
    // The whole pieces that fit in the bill plus k more, so the sum is above the bill. With a bill
    // of 23.40 and d of 10, two fit, and the customer hands over 30, 40 or 50.
    return d * (std::trunc(bill / d) + static_cast<float>(k));
}

void Checkout::StartPayment(CheckoutType type) {
    // Only the customer at the counter pays: one booked or gone from the queue has nothing
    // left to pay, and its screen would never close.
    if (!currentClient || !CheckCanCheckout(currentClient.get())) {
        engine::Log::Warning("checkout {}: no customer first in the queue to pay; no payment opens",
                             gameObject()->name());
        return;
    }
    // Set before the screens open, since their input is refused while no payment is open.
    paymentOpen = type;
    MainUIManager* ui = MainUI();
    if (!_isOccupiedByWorker && ui) ui->ShowAvailableActions(nullptr);
    if (ClientManager* clients = ClientManager::Instance()) clients->SpeedUpSpawnNextClient();
    ShowFuelingWashingLabels(false);
    if (type == CheckoutType::Card) {
        SetActive(CardPaymentView, true);
        if (ui) ui->ShowTerminal(this);
        ShowHint(InitialIteractionHint::EnterPayment, true);
        PlayerSound(PlayerEffect::TERMINAL_START);
        // A card needs no received amount and no change, so the cash steps below are skipped.
        return;
    }
    if (CashPaymentView) CashPaymentView->gameObject()->SetActive(true);
    currentChange = 0;
    const float received = GetCashRecieved(currentPayment);
    // A bill of 7.30 paid with 10 asks for 2.70 back.
    requiredChange = received - currentPayment;
    if (CashPaymentView) CashPaymentView->SetReceivedAndChange(received, requiredChange);
    if (ui) ui->ShowGiveChange(this);
    ShowHint(InitialIteractionHint::GiveTheChange, true);
    PlayerSound(PlayerEffect::CASHIER_DRAWER);
}

void Checkout::AddMoreChange(const engine::Prefab& moneyModel, float value) {
    if (!paymentOpen) return;
    // The value counts even if no model can be shown below, so the sum never depends on the
    // visuals.
    currentChange += value;
    engine::GameObject* model = nullptr;
    if (moneyModel && changePoint) {
        // Without a spawn point the piece appears at the pile itself.
        const engine::Vec3 from = changeSpawnPoint ? changeSpawnPoint->transform()->position() : currentChangePoint;
        model = scene()->Instantiate(moneyModel, from, engine::Quat(1, 0, 0, 0), changePoint->transform());
    }
    if (model) {
        const float r = engine::Random::Value();
        const engine::Vec2 c = InsideUnitCircle();
        engine::Transform* t = model->transform();
        // The unit disc is scaled by 0.1, so pieces land at most that far from the middle of the
        // pile.
        engine::tween::DOMove(t, currentChangePoint + engine::Vec3{changeScatter * c.x, 0, changeScatter * c.y},
                              changeFlightTime);
        engine::tween::DORotate(t, engine::Vec3{0, r * 360.f, 0}, changeFlightTime);
        changeModels.emplace_back(model);
    }
    // Each piece aims 0.001 higher than the one before, which keeps overlapping pieces out of the
    // same plane.
    currentChangePoint.y += changePileStep;
    if (CashPaymentView) CashPaymentView->UpdateGiving(currentChange);
}

void Checkout::SendChangeModelsTo(const engine::Vec3& point) {
    for (const auto& model : changeModels) {
        if (!model) continue;
        engine::tween::DOScale(model->transform(), 0.f, changeFlightTime);
        engine::tween::DOMove(model->transform(), point, changeFlightTime);
        // The models outlive their 0.3 s flight by 0.1 s, so the tweens end before their targets
        // go.
        engine::Destroy(model.get(), changeDestroyDelay);
    }
    // Emptied at once, so pieces still in flight are not sent off a second time.
    changeModels.clear();
}

void Checkout::ResetChange() {
    SendChangeModelsTo(changeSpawnPoint ? changeSpawnPoint->transform()->position() : currentChangePoint);
    // The payment stays open and requiredChange stands, so the player can count the change out
    // again.
    currentChange = 0;
    if (CashPaymentView) CashPaymentView->UpdateGiving(0);
}

GiveChangeResult Checkout::ConfirmChange() {
    if (!paymentOpen) {
        // A late press after the sale was booked: there is nothing left to judge.
        engine::Log::Warning("checkout {}: no payment is open; the change is not judged", gameObject()->name());
        return GiveChangeResult::NOT_ENOUGH;
    }
    engine::Log::Info("Cash payment required and paid: {} {}", requiredChange, currentChange);
    // Only a shortfall of at least the tolerance is refused; a smaller one passes as float
    // rounding, and too much change is judged further down.
    if (currentChange < requiredChange && std::fabs(currentChange - requiredChange) >= tolerance) {
        PlayerSound(PlayerEffect::PAYMENT_WRONG);
        return GiveChangeResult::NOT_ENOUGH;
    }
    // What the sale really brings in, equal to the cash received less the change given. For a bill
    // of 7.30 paid with 10, giving 3.00 instead of 2.70 leaves 7.00.
    const float income = requiredChange + currentPayment - currentChange;
    DataSaver* saver = DataSaver::Instance();
    const float dollars = saver ? saver->GetDollars() : 0.f;
    // Giving too much is accepted while the sale still earns something. A loss is refused only if
    // it takes the balance below the limit: received 10 and given 25 is -15, which leaves 5 out of
    // 20 dollars to compare.
    if (income < 0 && income + dollars < minDollarsAfterLoss) return GiveChangeResult::TOO_MUCH;
    const engine::Vec3 to =
        (currentClient ? currentClient->transform()->position() : transform()->position()) + engine::Vec3{0, 1.5f, 0};
    // Sent before the sale is booked, while the customer still stands at the counter to receive
    // it.
    SendChangeModelsTo(to);
    HandlePaymentCorrect(currentPayment, income, UnitsCount());
    return GiveChangeResult::OK;
}

void Checkout::UpdateTerminalVal(const std::string& text) {
    if (TerminalValue) TerminalValue->SetText(text);
}

bool Checkout::TryPayWithCard(float value) {
    if (!paymentOpen) {
        engine::Log::Warning("checkout {}: no payment is open; the card amount is not taken", gameObject()->name());
        return false;
    }
    engine::Log::Info("Card payment required and paid: {} {}", currentPayment, value);
    // A wrong amount changes nothing: the payment and its view stay open for another try.
    if (std::fabs(value - currentPayment) >= tolerance) return false;
    SetActive(CardPaymentView, false);
    // The typed amount is booked, and it may differ from the bill by less than the tolerance.
    HandlePaymentCorrect(value, value, UnitsCount());
    return true;
}

// There is no change to count and no amount to compare: the bill is booked as paid in full.
void Checkout::AutoProceedWithPayment() { HandlePaymentCorrect(currentPayment, currentPayment, UnitsCount()); }

// ---- player

void Checkout::OnInteractionAction(InteractionSystem* /*context*/) {
    // Must come before CurrentActions below, which returns an empty list while this is false.
    playerInCheckout = true;
    CanInteract = false;
    if (PlayerManager* player = PlayerManager::Instance())
        player->MovePlayerToFixedPosition(PlayerPosition ? PlayerPosition->transform() : transform(), true);
    if (MainUIManager* ui = MainUI()) {
        const auto actions = CurrentActions();
        ui->ShowAvailableActions(&actions);
    }
    if (InteractionSystem* system = InteractionSystem::Instance()) system->SetCurrentCheckout(this);
    // The checkout's own collider is off while the player sits at it, and Leave turns it on again.
    if (Collider) Collider->SetEnabled(false);
    bool any = false;
    for (const auto& unit : CheckoutedProducts)
        if (unit) {
            // Units laid down before the player sat are unlocked here; later ones get the flag
            // through ScheduledReadyForCheckout.
            unit->CanInteract = true;
            unit->ShowOutline(true);
            any = true;
        }
    if (any) ShowHint(InitialIteractionHint::TapToScan, false);
}

const ActionData* Checkout::GetDefaultAction(InteractionSystem* /*context*/) { return &CheckoutAction; }

std::vector<const ActionData*> Checkout::GetAvailableActions(InteractionSystem* /*context*/) {
    return CurrentActions();
}

void Checkout::Leave() {
    // Cleared first, so a unit whose delay ends after this is made ready without a player at the
    // checkout.
    playerInCheckout = false;
    CanInteract = true;
    if (Collider) Collider->SetEnabled(true);
    for (const auto& unit : CheckoutedProducts)
        if (unit) {
            // The units stay on the counter and in the list with the bill untouched, so whoever
            // serves next goes on from there.
            unit->ReadyForInteraction = false;
            unit->CanInteract = false;
            unit->ShowOutline(false);
        }
    if (PlayerManager* player = PlayerManager::Instance())
        player->MovePlayerToFixedPosition(PlayerLeftPosition ? PlayerLeftPosition->transform() : transform(), false);
}

}  // namespace game
