// The customer's gym branch: the band table, the machines one kind after another, the
// complaints when a machine cannot be used, and the band scan at the checkout.
#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/expansion/gym/GymBandObject.h"
#include "game/expansion/gym/GymBandTable.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientModel.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/text/LocalizationManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MainUIManager.h"
#include "kit/Utils/ListExtensions.h"

namespace game {

namespace {
Store* TheStore() {
    Environment* env = Environment::Instance();
    return env ? env->Store.get() : nullptr;
}

const GymMachineTypeData* KindOf(const GymMachine* machine) {
    const GymMachineData* data = machine ? machine->GymMachineData() : nullptr;
    return data ? data->GymMachineType() : nullptr;
}

// The machines of that kind a customer may walk to now, in the store's order.
std::vector<GymMachine*> AvailableOfKind(const GymMachineTypeData* kind) {
    std::vector<GymMachine*> out;
    // Kinds are compared by address, so a machine matches only when its data points at the very
    // same type object. A null kind has to match nothing: a machine without data also yields null
    // and would otherwise pass.
    if (Store* store = TheStore())
        for (GymMachine* machine : store->GetAvailableGymMachines())
            if (kind && KindOf(machine) == kind) out.push_back(machine);
    return out;
}
}  // namespace

// Finished trainings are forgotten along with the old list, because NextGymAction reads
// doneGymMachinesData to choose between going on to the products or checkout and leaving.
void StoreClient::SetWantedTrainings(std::vector<const GymMachineTypeData*> wantedGymMachinesTypes) {
    wantedGymMachines = std::move(wantedGymMachinesTypes);
    doneGymMachinesData.clear();
}

// ---- the band -----------------------------------------------------------------------------------

bool StoreClient::StartMovingToGetGymBand() {
    // Cleared first, because OnGymDestinationReached ignores an arrival at the table while the
    // flag is set. A repeat from NextGymAction enters at StartMoveToGymBandTable and leaves the
    // flag alone.
    hasGymBand = false;
    return StartMoveToGymBandTable();
}

bool StoreClient::StartMoveToGymBandTable() {
    if (game::ClientModel* model = ClientModel()) model->Init(false);
    Store* store = TheStore();
    const GymBandTable* table = store ? store->GymBandTable.get() : nullptr;
    game::WalkingClient* walker = WalkingClient();
    if (!table || !walker) return false;
    std::vector<std::pair<float, engine::GameObject*>> order;
    // Each point draws its key once, so the sort compares fixed numbers and amounts to a shuffle.
    // With keys 0.7, 0.2 and 0.5 for points A, B and C the order is B, C, A: the customer ends at
    // A, or at C if A has no whole path.
    for (const auto& point : table->NpcMovePoints)
        if (point) order.emplace_back(engine::Random::Simulation().Value(), point.get());
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Every walk that finds a whole path replaces the one before: the customer goes to the
    // last reachable point of the order.
    engine::GameObject* reached = nullptr;
    for (const auto& [key, point] : order)
        if (walker->TryMove(point->transform()->position(), [self = engine::Ref<StoreClient>(this)] {
                if (self) self->OnDestinationReached();
            }))
            reached = point;
    if (!reached) return false;
    gymBandTableTargetPoint = reached;
    currentDestination = ClientDestionation::GymBandTable;
    if (game::ClientModel* model = ClientModel()) model->PlayWalk();
    return true;
}

void StoreClient::HandleGymBandTableReached() {
    if (game::ClientModel* model = ClientModel()) model->PlayGetGymBand();
    TurnTo(
        gymBandTableTargetPoint.get(), gymBandTurnTime,
        [this] { StartCoroutine(ScheduledTakeGymBand(gymBandTakeTime)); }, true);
}

engine::Routine StoreClient::ScheduledTakeGymBand(float time) {
    co_await engine::Wait{time};
    // Raised even if EquipGymBand then fails, so the customer still goes training. PaysByGymBand
    // also asks for gymBandObject and stays false in that case.
    hasGymBand = true;
    EquipGymBand();
    // This has to change before the next action is scheduled, or NextGymAction would send the
    // customer back to the table.
    currentDestination = ClientDestionation::GymMachine;
    ScheduleNextAction(afterGymBandWait);
}

void StoreClient::EquipGymBand() {
    Environment* env = Environment::Instance();
    engine::GameObject* band = env ? env->CreateGymBand() : nullptr;
    if (!band) {
        engine::Log::Error("customer {}: no gym band to put on", gameObject()->name());
        return;
    }
    engine::Transform* t = band->transform();
    t->SetParent(GymBandPos ? GymBandPos->transform() : transform(), false);
    t->SetLocalScale(engine::Vec3{1});
    t->SetLocalPosition(engine::Vec3{0});
    t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    gymBandObject = band->GetComponent<GymBandObject>();
    if (gymBandObject) gymBandObject->OnSpawned();
    else engine::Log::Error("customer {}: the band {} cannot be scanned", gameObject()->name(), band->name());
}

void StoreClient::UnequipGymBand() {
    // Clearing this reference is what turns PaysByGymBand false; hasGymBand stays set.
    gymBandObject = nullptr;
    if (GymBandPos && GymBandPos->transform()->childCount() > 0)
        engine::Destroy(GymBandPos->transform()->GetChild(0)->gameObject());
}

bool StoreClient::PaysByGymBand() const { return hasGymBand && gymBandObject; }

void StoreClient::StartGymBandScan() {
    if (gymBandObject) gymBandObject->Init(this);
    // The seated player's buttons go until the customer has paid; a player elsewhere keeps
    // those of what it carries, and a cashier's counter is left alone.
    if (checkout && checkout->PlayerInCheckout() && !checkout->IsOccupiedByWorker())
        if (MainUIManager* ui = InteractionSystem::MainUI()) ui->ShowAvailableActions(nullptr);
    if (game::ClientModel* model = ClientModel()) model->PlayGiveMoney();
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->ShowInitialInteractionHint(InitialIteractionHint::ScanGymBand, false);
}

void StoreClient::OnGymBandScanned() {
    // The band goes before the checkout is told, so whatever asks PaysByGymBand from then on sees
    // a customer without one.
    UnequipGymBand();
    if (game::ClientModel* model = ClientModel()) {
        model->Resume();
        model->PlayIdle();
    }
    if (checkout) checkout->OnGymBandScanned();
}

// ---- the machines -------------------------------------------------------------------------------

bool StoreClient::StartMovingToNextGymMachine() {
    // Kinds are tried in list order, but only the first one with an available machine gets a walk.
    // If that walk fails the result is false and later kinds are not tried here; NextGymAction
    // hands the failure to HandleCannotGoToWantedGymMachine.
    for (const GymMachineTypeData* kind : wantedGymMachines) {
        const std::vector<GymMachine*> machines = AvailableOfKind(kind);
        if (machines.empty()) continue;
        // The index relies on Range leaving out its upper bound: with three machines it must give
        // 0, 1 or 2.
        GymMachine* pick =
            machines[static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(machines.size())))];
        CantGoToGymMachineReason reason = CantGoToGymMachineReason::None;
        return TryStartGoToGymMachine(pick, reason);
    }
    return false;
}

// Reserves the machine only once a path to one of its points is found. After success
// nextGymMachine holds the reservation; when no point can be reached it is null and the machine is
// released. A null machine returns false with the reason None, before any reservation is touched.
bool StoreClient::TryStartGoToGymMachine(GymMachine* gymMachine, CantGoToGymMachineReason& cantGoToGymMachineReason) {
    if (game::ClientModel* model = ClientModel()) model->Init(false);
    cantGoToGymMachineReason = CantGoToGymMachineReason::None;
    if (!gymMachine) return false;
    // Turning to another machine lets go of the one reserved before.
    if (nextGymMachine && nextGymMachine.get() != gymMachine) ReleaseGymMachine(nextGymMachine.get());
    // Set even if the walk fails below, unlike nextGymMachine: HandleCannotGoToWantedGymMachine
    // reads it to prefer a different kind.
    targetGymMachine = gymMachine;
    std::vector<engine::GameObject*> points;
    for (const auto& p : gymMachine->MoveToClientPositions)
        if (p) points.push_back(p.get());
    const engine::Vec3 here = transform()->position();
    // Nearest first in a straight line, not by path length; points equally far keep the machine's
    // own order.
    std::stable_sort(points.begin(), points.end(), [&](const engine::GameObject* a, const engine::GameObject* b) {
        return glm::distance(here, a->transform()->position()) < glm::distance(here, b->transform()->position());
    });
    game::WalkingClient* walker = WalkingClient();
    // The first point with a whole path ends the search. A machine without points and a customer
    // without a walker both fall through to NoReachableMovePoint.
    for (engine::GameObject* point : points) {
        if (!walker || !walker->TryMove(point->transform()->position(), [self = engine::Ref<StoreClient>(this)] {
                if (self) self->OnDestinationReached();
            }))
            continue;
        gymMachine->SetIncomingClient(this);
        currentDestination = ClientDestionation::GymMachine;
        if (game::ClientModel* model = ClientModel()) model->PlayWalk();
        nextGymMachine = gymMachine;
        return true;
    }
    ReleaseGymMachine(gymMachine);
    nextGymMachine = nullptr;
    cantGoToGymMachineReason = CantGoToGymMachineReason::NoReachableMovePoint;
    return false;
}

void StoreClient::HandleGymMachineReached() {
    GymMachine* machine = nextGymMachine.get();
    // Asked on arrival, since the machine's state may have changed during the walk.
    if (machine && machine->CanClientUse(this)) {
        StartTrainingOnMachine(machine);
        return;
    }
    ClientCantUseGymMachineTypes reason = ClientCantUseGymMachineTypes::Unknown;
    // The first match wins, so a machine both dirty and broken is reported as dirty. With no
    // machine left the reason stays Unknown, which shows no text.
    if (machine && machine->IsDirty()) reason = ClientCantUseGymMachineTypes::GymMachineIsDirty;
    else if (machine && machine->IsBroken()) reason = ClientCantUseGymMachineTypes::GymMachineIsBroken;
    else if (machine && !machine->IsFree) reason = ClientCantUseGymMachineTypes::GymMachineIsOccupied;
    HandleCannotGoToWantedGymMachine(reason);
}

void StoreClient::StartTrainingOnMachine(GymMachine* machine) {
    const GymMachineData* data = machine->GymMachineData();
    const GymMachineTrainingTypeData* training =
        data ? pivra::Utils::ListExtensions::RandomItem(data->TrainingTypesData()) : nullptr;
    machine->StartClientTraining(this, training);
}

void StoreClient::RegisterCompletedTrainingAndChooseNextAction(GymMachine* gymMachine) {
    if (const GymMachineData* data = gymMachine ? gymMachine->GymMachineData() : nullptr) {
        doneGymMachinesData.push_back(data);
        // One entry goes per training: A, B, A becomes B, A after a training on A, so the second A
        // is still due. A kind that is not on the list counts as done but removes nothing.
        const auto kind = std::find(wantedGymMachines.begin(), wantedGymMachines.end(), data->GymMachineType());
        if (kind != wantedGymMachines.end()) wantedGymMachines.erase(kind);
    }
    if (nextGymMachine.get() == gymMachine) nextGymMachine = nullptr;
    ScheduleNextAction(afterTrainingWait);
}

void StoreClient::ReleaseGymMachine(GymMachine* machine) {
    if (machine) machine->ReleaseClient(this);
}

void StoreClient::HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes reason) {
    // A machine it cannot use is let go, so that, once cleaned or put back, it is offered
    // to the next customer rather than held for one that turned away.
    ReleaseGymMachine(nextGymMachine.get());
    nextGymMachine = nullptr;
    ++cantUseGymMachineTries;
    // From a count of 0, the first failure compares 1 and leaves 2; the second compares 3.
    if (cantUseGymMachineTries > maxCantUseGymMachineTries) {
        ShowFailureInfo("I don't have that much time. I can't wait", failureInfoTime);
        // With nothing wanted any more, NextGymAction goes on to products or checkout if a
        // training was completed, and otherwise makes the customer leave.
        wantedGymMachines.clear();
        ScheduleNextAction(afterTrainingWait);
        return;
    }
    // Counted twice: the customer gives up at its second failed attempt.
    ++cantUseGymMachineTries;
    if (game::ClientModel* model = ClientModel()) model->PlayIdle();
    ShowCantUseGymMachineInfo(reason);

    const GymMachineTypeData* turnedFrom = targetGymMachine ? KindOf(targetGymMachine.get()) : nullptr;
    const GymMachineTypeData* kind = nullptr;
    // Prefers a kind other than the one just turned from: with A and B wanted and A refused, B is
    // chosen. If A is the only kind left, the fallback below returns to it.
    for (const GymMachineTypeData* wanted : wantedGymMachines)
        if (!targetGymMachine || wanted != turnedFrom) {
            kind = wanted;
            break;
        }
    if (!kind && !wantedGymMachines.empty()) kind = wantedGymMachines.front();
    const std::vector<GymMachine*> machines = AvailableOfKind(kind);
    // The store's first machine, not a random one. It can be the one released above if the store
    // still offers it.
    GymMachine* found = machines.empty() ? nullptr : machines.front();
    CantGoToGymMachineReason why = CantGoToGymMachineReason::None;
    if (found && TryStartGoToGymMachine(found, why)) return;
    // The same wait serves both failures, no available machine and no walk to it; only the second
    // adds a complaint.
    ScheduleNextAction(nextTryGetGymMachineTimeout);
    if (found && why == CantGoToGymMachineReason::NoReachableMovePoint) {
        const GymMachineData* data = found->GymMachineData();
        const std::string name = data ? LocalizationManager::GetLocalizedString(data->GetName()) : std::string();
        ShowFailureInfo("Spot of " + name + " I wanna use but it is not reachable!", failureInfoTime);
    }
}

void StoreClient::ShowCantUseGymMachineInfo(ClientCantUseGymMachineTypes reason) {
    const char* text = nullptr;
    switch (reason) {
        case ClientCantUseGymMachineTypes::GymMachineIsDirty:
            text = "This spot is so dirty! I don't wanna use it!";
            break;
        case ClientCantUseGymMachineTypes::GymMachineIsBroken:
            text = "It seems this stop is broken! I don't wanna use it!";
            break;
        case ClientCantUseGymMachineTypes::GymMachineIsOccupied:
            text = "My favorite spot is occupied! I don't like it!";
            break;
        case ClientCantUseGymMachineTypes::Unknown: break;
    }
    // The text ends one second before the retry timeout: with a timeout of 5 seconds it stays for
    // 4.
    if (text) ShowFailureInfo(text, nextTryGetGymMachineTimeout - 1.f);
}

// ---- arrival and the next step ------------------------------------------------------------------

void StoreClient::OnGymDestinationReached() {
    // Table and machines share one arrival callback, so currentDestination has to tell them apart.
    if (currentDestination == ClientDestionation::GymBandTable) {
        if (!hasGymBand) HandleGymBandTableReached();
        return;
    }
    HandleGymMachineReached();
}

void StoreClient::NextGymAction() {
    if (currentDestination == ClientDestionation::GymBandTable) {
        StartMoveToGymBandTable();
        return;
    }
    if (!wantedGymMachines.empty()) {
        if (!StartMovingToNextGymMachine()) HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes::Unknown);
        return;
    }
    // One finished training is enough to go on to the products or checkout. A customer who trained
    // on nothing leaves, through the manager when there is one.
    if (!doneGymMachinesData.empty()) GoTakeProductsOrGoCheckout();
    else if (ClientManager* director = ClientManager::Instance()) director->LeaveShop(this);
    else LeaveShop(nullptr);
}

}  // namespace game
