/*
 * Decides when people appear and keeps lists of the customers and job clients among them. Update
 * runs three independent timers by day: passers-by, customers for an open store and clients who
 * offer jobs. A spawned customer or job client joins its list only once its first move has
 * started; otherwise its object is destroyed on the spot. Customers later come back here to ask
 * for another shelf or a checkout, and LeaveShop takes them off the lists. Clients of jobs already
 * held are brought in when the day begins, outside the timers.
 */
#include "game/people/ClientManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/people/ClientSpawner.h"
#include "game/catalogue/ProductData.h"
#include "game/people/StoreClient.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientManager)

namespace {
// Null while there is no Environment, so the callers test the result before using it.
Store* TheStore() {
    Environment* env = Environment::Instance();
    return env ? env->Store.get() : nullptr;
}

// Drops the entries that point at the item and tells whether there were any, which lets a caller
// raise a count event only on a real change. The item must not be null: a null would match the
// references whose object is gone.
template <class T>
bool Remove(std::vector<engine::Ref<T>>& list, const T* item) {
    const auto before = list.size();
    std::erase_if(list, [item](const engine::Ref<T>& r) { return r.get() == item; });
    return list.size() != before;
}
}  // namespace

void ClientManager::Configure(engine::Fields& f) {
    f("ClientSpawner", ClientSpawner)("CitizenSpawner", CitizenSpawner)("baseCitizenSpawnTime", baseCitizenSpawnTime)(
        "randomCitizenSpawnTime", randomCitizenSpawnTime)("baseClientsSpawnTime", baseClientsSpawnTime)(
        "randomClientsSpawnTime", randomClientsSpawnTime)("baseJobClientSpawnTime", baseJobClientSpawnTime)(
        "randomJobClientSpawnTime", randomJobClientSpawnTime)("maxBoughtProducts", maxBoughtProducts)(
        "maxClients", maxClients)("maxVehicleClients", maxVehicleClients)(
        "maxJobOfferingClients", maxJobOfferingClients)("unreachableShelvesRetryTime", unreachableShelvesRetryTime)(
        "jobClientsWaitingPoints", jobClientsWaitingPoints);
}

void ClientManager::AwakeSingleton() {}

// The lists start empty and the first passer-by interval is drawn here. The two subscriptions end
// the wait that GenerateNewClient sets after a customer found no shelf part to walk to.
void ClientManager::Start() {
    shoppingClients.clear();
    vehicleClients.clear();
    waitingJobClients.clear();
    jobOfferingClients.clear();
    leavingClients.clear();
    SetNextTimeout();
    // New goods or furniture may put a shelf part in reach: the next try need not wait.
    Shelf::OnPlaceProduct.Add(this, [this](Shelf*) { unreachableUntil_ = -1.f; });
    if (FurnitureManager* furniture = FurnitureManager::Instance())
        furniture->OnNewFurniturePlaced.Add(this, [this](Furniture*, bool) { unreachableUntil_ = -1.f; });
}

void ClientManager::Init() {
    GameTimeManager::e_OnDayStateChanged.Add(this, &ClientManager::OnDayStateChanged);
    GameTimeManager::DayEnd.Add(this, &ClientManager::OnDayEnd);
    GameTimeManager::DayBegin.Add(this, &ClientManager::OnDayBegin);
}

// The new state is ignored: any change of it sends home both the clients waiting on a held job and
// those still offering one.
void ClientManager::OnDayStateChanged(DayStateType) {
    for (const auto& c : waitingJobClients)
        if (c) c->SetShouldLeave(true);
    for (const auto& c : jobOfferingClients)
        if (c) c->SetShouldLeave(true);
}

void ClientManager::OnDayEnd() {
    // The walk goes over a copy, so a change to leavingClients while the objects are being
    // destroyed cannot upset the loop.
    const auto copy = leavingClients;
    for (const auto& c : copy)
        if (c) engine::Destroy(c->gameObject());
    leavingClients.clear();
}

void ClientManager::OnDayBegin() { SpawnActiveJobsWaitingClients(); }

// ---- timers -------------------------------------------------------------------------------------

void ClientManager::SetNextTimeout() {
    // The interval is the base plus a random share of the spread: a base of 5, a spread of 10 and
    // a draw of 0.3 give 8 seconds.
    nextSpawnTimeout = baseCitizenSpawnTime + engine::Random::Simulation().Value() * randomCitizenSpawnTime;
}

void ClientManager::SetSpawnNextClientTime() {
    nextClientSpawnTimeout = baseClientsSpawnTime + engine::Random::Simulation().Value() * randomClientsSpawnTime;
}

void ClientManager::SetSpawnNextJobClientTime() {
    nextJobClientSpawnTimeout =
        baseJobClientSpawnTime + engine::Random::Simulation().Value() * randomJobClientSpawnTime;
}

void ClientManager::Update() {
    const GameTimeManager* clock = GameTimeManager::Instance();
    // Nobody is spawned by these timers outside the Day state, nor while there is no clock.
    if (!clock || clock->CurrentDayState() != DayStateType::Day) return;
    const float now = engine::Time::time();
    SpawnCitizens(now);
    SpawnClients(now);
    SpawnJobOfferingClients(now);
}

void ClientManager::SpawnCitizens(float now) {
    // A last time of -1 stands for no spawn yet, and then the interval is not waited for. The
    // timer restarts even when there is no CitizenSpawner.
    if (lastSpawnTime != -1.f && now - lastSpawnTime < nextSpawnTimeout) return;
    lastSpawnTime = now;
    nextSpawnTimeout = baseCitizenSpawnTime + engine::Random::Simulation().Value() * randomCitizenSpawnTime;
    if (CitizenSpawner) CitizenSpawner->SpawnNextCitizen();
}

void ClientManager::SpawnClients(float now) {
    const Store* store = TheStore();
    // The closed store leaves the timer as it is, so time spent closed counts towards the interval
    // and a customer may come as soon as the store opens.
    if (!store || !store->IsOpen()) return;
    if (lastClientSpawnTime != -1.f && now - lastClientSpawnTime < nextClientSpawnTimeout) return;
    // The timer restarts only after a success. A failed try is repeated on the next frame, unless
    // GenerateNewClient is backing off.
    if (TryGenerateNewClient()) RestartClientTimer(now);
}

void ClientManager::RestartClientTimer(float now) {
    lastClientSpawnTime = now;
    nextClientSpawnTimeout = baseClientsSpawnTime + engine::Random::Simulation().Value() * randomClientsSpawnTime;
}

void ClientManager::SpeedUpSpawnNextClient() {
    // A payment that starts at night or in a closed store brings nobody in: customers
    // come only by day into an open store.
    const GameTimeManager* clock = GameTimeManager::Instance();
    const Store* store = TheStore();
    if (!clock || clock->CurrentDayState() != DayStateType::Day || !store || !store->IsOpen()) return;
    // Pruning comes first, or references to destroyed customers would make the shop look occupied.
    // Only shoppingClients has to be empty: somebody here for a vehicle does not hold the next
    // customer back. The interval is skipped, but the limits and the back-off in GenerateNewClient
    // still apply.
    Prune();
    if (!shoppingClients.empty()) return;
    if (TryGenerateNewClient()) RestartClientTimer(engine::Time::time());
}

// A mark of -1 lies before any game time, so it means no wait.
bool ClientManager::IsBackingOff() const { return engine::Time::time() < unreachableUntil_; }

// ---- new customers ------------------------------------------------------------------------------

void ClientManager::Prune() {
    std::erase_if(shoppingClients, [](const auto& c) { return !c; });
    // A vehicle customer whose object went away without LeaveShop still changes the count, so the
    // listeners are told here.
    if (std::erase_if(vehicleClients, [](const auto& c) { return !c; }) > 0) VehicleClientsCountChanged.Raise();
}

bool ClientManager::TryGenerateNewClient() {
    Prune();
    // Gives up early only when both kinds are at their limit; GenerateNewClient then checks the
    // limit of the kind it picks.
    if (static_cast<int>(shoppingClients.size()) >= maxClients &&
        static_cast<int>(vehicleClients.size()) >= maxVehicleClients)
        return false;
    return GenerateNewClient();
}

// Goods on the shelves take precedence: while any cupboard part is full, only a product customer
// is tried, and vehicles get their turn when there is none. False means that no customer was
// started, whatever the reason.
bool ClientManager::GenerateNewClient() {
    Store* store = TheStore();
    if (!store || !ClientSpawner) return false;
    if (store->GetFullCupboardParts().empty()) {
        unreachableUntil_ = -1.f;
    } else {
        if (static_cast<int>(shoppingClients.size()) >= maxClients) return false;
        // Goods are out but none was in reach a moment ago: the try waits a little.
        if (IsBackingOff()) return false;
        int npcIndex = -1;
        engine::GameObject* client = ClientSpawner->SpawnNextClient(npcIndex);
        if (!client) return false;
        if (TryStartClientMoveToProducts(client, npcIndex)) return true;
        // The failed start has already destroyed the spawned object. Without this pause a customer
        // would be spawned and destroyed again on each frame while the goods stay out of reach.
        unreachableUntil_ = engine::Time::time() + unreachableShelvesRetryTime;
        return false;
    }
    if (static_cast<int>(vehicleClients.size()) >= maxVehicleClients) return false;
    Vehicle* foundVehicle = nullptr;
    ShelvesList* foundPart = nullptr;
    for (ShelvesList* part : store->GetCupboardWithVehicle()) {
        // A part is passed over while its cupboard is being carried, or when it has no first shelf
        // to look at.
        if (!part || (part->Cupboard && !part->Cupboard->IsNotGrabbed()) || part->Shelves.empty() ||
            !part->Shelves.front())
            continue;
        const auto units = part->Shelves.front()->Products();
        if (units.empty()) continue;
        // Only the first unit of the first shelf is examined. It must be a Vehicle without a
        // buyer, so that two customers do not head for the same one.
        Vehicle* vehicle = units.front()->GetComponent<Vehicle>();
        if (!vehicle || vehicle->HaveBuyer()) continue;
        foundVehicle = vehicle;
        // The search does not stop at a match, so with several suitable vehicles the last in the
        // list is taken.
        foundPart = part;
    }
    if (!foundVehicle) return false;
    int npcIndex = -1;
    engine::GameObject* client = ClientSpawner->SpawnNextClient(npcIndex);
    if (!client) return false;
    return TryStartClientMoveToVehicle(client, foundVehicle, foundPart, npcIndex);
}

// Takes over the object: on success its client is in shoppingClients, on failure the object is
// destroyed, so the caller must not use it after a false. A missing store, a missing StoreClient
// and empty shelves all count as failure.
bool ClientManager::TryStartClientMoveToProducts(engine::GameObject* clientObject, int npcIndex) {
    Store* store = TheStore();
    auto* client = clientObject ? clientObject->GetComponent<StoreClient>() : nullptr;
    const std::vector<ShelvesList*> full = store ? store->GetFullCupboardParts() : std::vector<ShelvesList*>{};
    const int kinds = store ? static_cast<int>(store->GetAvailableProducts().size()) : 0;
    bool started = false;
    if (client && !full.empty()) {
        client->SetNpcIndex(npcIndex);
        const int n = WishRange(kinds, maxBoughtProducts);
        // One draw serves both the log line and the wish, so the logged number is the one used,
        // before WishCount raises a zero to 1.
        const float r = engine::Random::Simulation().Value();
        engine::Log::Info("Randomed: {} {}", static_cast<int>(r * static_cast<float>(n)), n);
        const int wish = WishCount(n, r);
        started = TryFromRandomStart(
            full, [client, wish](ShelvesList* part) { return client->GoToFirstCupboard(part, wish); });
    }
    if (!started) {
        if (clientObject) engine::Destroy(clientObject);
        return false;
    }
    shoppingClients.emplace_back(client);
    return true;
}

// Has the same ownership rule as the product variant, but clientObject must not be null, since it
// is used untested.
bool ClientManager::TryStartClientMoveToVehicle(engine::GameObject* clientObject, Vehicle* foundVehicle,
                                                ShelvesList* foundShelvesList, int npcIndex) {
    auto* client = clientObject->GetComponent<StoreClient>();
    if (client) client->SetNpcIndex(npcIndex);
    if (!client || !client->TryStartMoveToVehicle(foundVehicle, foundShelvesList)) {
        engine::Destroy(clientObject);
        return false;
    }
    vehicleClients.emplace_back(client);
    VehicleClientsCountChanged.Raise();
    return true;
}

// The result never exceeds maxBought. With 3 kinds and a limit of 10 it is 5; with 9 kinds it is
// the limit, 10.
int ClientManager::WishRange(int kinds, int maxBought) { return kinds + 1 < maxBought ? kinds + 2 : maxBought; }

// The fraction is cut off and the result is at least 1. For n = 5, a draw of 0.9 gives 4.5 and so
// 4, while 0.1 gives 0.5, cut to 0 and raised to 1.
int ClientManager::WishCount(int n, float r) { return std::max(static_cast<int>(r * static_cast<float>(n)), 1); }

// Tries each part at most once, wrapping past the end, and stops at the first that accepts: with 4
// parts and a start of 2 the order is 2, 3, 0, 1. The random start spreads customers over the
// shelves, yet a reachable part is still found wherever it stands in the list.
bool ClientManager::TryFromRandomStart(const std::vector<ShelvesList*>& parts,
                                       const std::function<bool(ShelvesList*)>& tryPart) {
    if (parts.empty()) return false;
    const int count = static_cast<int>(parts.size());
    const int start = engine::Random::Simulation().Range(0, count);
    for (int i = 0; i < count; ++i)
        if (tryPart(parts[static_cast<size_t>((start + i) % count)])) return true;
    return false;
}

void ClientManager::StartWaitingClientMoveToProducts(engine::Component* waitingClient) {
    // The client already exists here, but a failed start destroys its object just as it does for a
    // newly spawned one.
    if (waitingClient) TryStartClientMoveToProducts(waitingClient->gameObject(), 0);
}

// ---- the customers' next steps ------------------------------------------------------------------

void ClientManager::AddShoppingClient(StoreClient* client) {
    if (client) shoppingClients.emplace_back(client);
}

// May include customers already destroyed, until the next Prune drops them.
int ClientManager::VehicleClientsCount() const { return static_cast<int>(vehicleClients.size()); }

bool ClientManager::HasShopingClients() const {
    // Being const, this cannot prune, so it looks for a live reference instead of testing whether
    // the lists are empty.
    const auto live = [](const auto& c) { return static_cast<bool>(c); };
    return std::any_of(shoppingClients.begin(), shoppingClients.end(), live) ||
           std::any_of(vehicleClients.begin(), vehicleClients.end(), live);
}

bool ClientManager::GoToNextShelf(StoreClient* cl) {
    Store* store = TheStore();
    if (!store || !cl) return false;
    // No wish count is passed on this way: it was given once, with the first cupboard. False tells
    // the customer that no full part accepted the visit.
    return TryFromRandomStart(store->GetFullCupboardParts(),
                              [cl](ShelvesList* part) { return cl->GoToCupboard(part); });
}

// Adds up, per product id, what the shopping customers hold: if one has product 7 twice and
// another has it once, the entry for 7 is 3. Vehicle customers are not counted.
std::map<int, int> ClientManager::UnpaidUnits() const {
    std::map<int, int> units;
    for (const auto& client : shoppingClients) {
        if (!client) continue;
        for (const ProductData* product : client->ProductsData())
            if (product) ++units[product->ProductId()];
    }
    return units;
}

bool ClientManager::GoToCheckout(StoreClient* cl) {
    Store* store = TheStore();
    if (!store || !cl) return false;
    Checkout* best = store->GetBestCheckout(cl->transform()->position());
    // False covers both no checkout to choose and a chosen one that the customer could not set out
    // for.
    return best && cl->GoToCheckout(best);
}

// The customer is sent off first, then taken off the lists, and OnClientFinished comes last, so
// its listeners find lists that no longer hold this customer. One who is also a job client leaves
// the job lists too, which frees the waiting point for FindRandomFreeJobPoint.
void ClientManager::LeaveShop(StoreClient* cl) {
    if (!cl) return;
    if (ClientSpawner) cl->LeaveShop(ClientSpawner->GetLeaveTransform());
    else cl->LeaveShop(nullptr);
    Remove(shoppingClients, cl);
    if (Remove(vehicleClients, cl)) VehicleClientsCountChanged.Raise();
    if (JobClient* job = cl->JobClient()) {
        Remove(jobOfferingClients, job);
        Remove(waitingJobClients, job);
    }
    OnClientFinished.Raise(cl);
}

// ---- job clients --------------------------------------------------------------------------------

void ClientManager::MoveClientFromOfferingJobToWaiting(JobClient* jobClient) {
    // The client stays in one of the two lists throughout, so its waiting point goes on counting
    // as taken.
    if (!jobClient) return;
    Remove(jobOfferingClients, jobClient);
    waitingJobClients.emplace_back(jobClient);
}

bool ClientManager::JobClientsComing() const {
    const JobsManager* jobs = JobsManager::Instance();
    return IsJobClientsSpawningEnabled && jobs && jobs->IsInitialized();
}

void ClientManager::SpawnJobOfferingClients(float now) {
    if (!JobClientsComing()) return;
    if (lastJobClientSpawnTime != -1.f && now - lastJobClientSpawnTime < nextJobClientSpawnTimeout) return;
    // Each attempt waits a whole interval after the last, so one that fails (no free
    // point, no path) is not repeated every frame.
    lastJobClientSpawnTime = now;
    SetSpawnNextJobClientTime();
    TryGenerateNewJobOfferingClient();
}

void ClientManager::SpawnActiveJobsWaitingClients() {
    if (!JobClientsComing()) return;
    if (const JobsManager* jobs = JobsManager::Instance()) SpawnActiveJobsWaitingClients(jobs->ActiveJobs());
}

// Open offers count as well, since each may turn into a held job: with a maximum of 3, two held
// jobs and one client offering another leave no room.
bool ClientManager::TryGenerateNewJobOfferingClient() {
    const JobsManager* jobs = JobsManager::Instance();
    if (!jobs) return false;
    // A held job keeps its lift while its client is away, so the held jobs count, not
    // the clients waiting for them: every accepted offer then finds a free lift.
    if (static_cast<int>(jobs->ActiveJobs().size() + jobOfferingClients.size()) >= jobs->maxJobsCount) return false;
    return GenerateNewJobOfferingClient();
}

bool ClientManager::GenerateNewJobOfferingClient() {
    const JobsManager* jobs = JobsManager::Instance();
    if (!ClientSpawner || !jobs) return false;
    // The product and the point are settled before anything is spawned, so these refusals leave no
    // object to destroy.
    const int productId = jobs->GetRandomProductIdForJob();
    if (productId < 0) return false;
    engine::GameObject* point = FindRandomFreeJobPoint();
    if (!point) return false;
    int npcIndex = -1;
    engine::GameObject* client = ClientSpawner->SpawnNextClient(npcIndex);
    if (!client) return false;
    auto* job = client->GetComponent<game::JobClient>();
    if (job) {
        // The client is told who it is and what it wants before it sets out, and it is listed only
        // once the walk has begun.
        job->Init(npcIndex);
        job->SetWantedProductId(productId);
    }
    if (!job || !job->StartMoveToWaitingPoint(point)) {
        engine::Destroy(client);
        return false;
    }
    jobOfferingClients.emplace_back(job);
    return true;
}

void ClientManager::SpawnActiveJobsWaitingClients(const std::vector<std::shared_ptr<ActiveJobDatabox>>& jobsData) {
    const GameTimeManager* clock = GameTimeManager::Instance();
    GameManager* gm = GameManager::Instance();
    // Night is refused only when there is a clock to say so; without a clock the clients still
    // come.
    if (!gm || (clock && clock->CurrentDayState() == DayStateType::Night)) return;
    // The work runs two frames later, so it holds the manager by a reference that is tested again
    // and keeps its own copy of the list, whose shared pointers keep the job records alive until
    // then.
    gm->DelayedFrameAction(2, [self = engine::Ref<ClientManager>(this), jobsData] {
        if (!self || !self->ClientSpawner) return;
        for (const auto& record : jobsData) {
            if (!record) continue;
            // A job whose client is already waiting is skipped, so a repeated call does not bring
            // a second client for it.
            const bool traced = std::any_of(self->waitingJobClients.begin(), self->waitingJobClients.end(),
                                            [&record](const auto& c) { return c && c->GetJobData() == record.get(); });
            if (traced) continue;
            engine::GameObject* point = self->FindRandomFreeJobPoint();
            // A job without a free point is passed over for this call, and the rest are still
            // tried.
            if (!point) continue;
            engine::GameObject* client = self->ClientSpawner->SpawnClient(record->NpcIndex);
            if (!client) continue;
            auto* job = client->GetComponent<game::JobClient>();
            if (job) {
                job->Init(record->NpcIndex);
                job->SetTracingJob(record);
            }
            // Listing the client at once matters for the next record: its WaitingPoint is then
            // seen as taken when another point is looked for.
            if (job && job->StartMoveToWaitingPoint(point)) self->waitingJobClients.emplace_back(job);
            else engine::Destroy(client);
        }
    });
}

// A point is taken when a live client of either job list has it as its WaitingPoint; a destroyed
// client no longer holds one.
engine::GameObject* ClientManager::FindRandomFreeJobPoint() const {
    std::vector<engine::GameObject*> free;
    const auto taken = [this](const engine::GameObject* point) {
        const auto at = [point](const auto& c) { return c && c->WaitingPoint.get() == point; };
        return std::any_of(waitingJobClients.begin(), waitingJobClients.end(), at) ||
               std::any_of(jobOfferingClients.begin(), jobOfferingClients.end(), at);
    };
    for (const auto& point : jobClientsWaitingPoints)
        if (point && !taken(point.get())) free.push_back(point.get());
    engine::Log::Info("FindRandomFreeJobPoint length: {}", free.size());
    if (free.empty()) return nullptr;
    // The list is not empty here, and the index is valid because the upper bound of Range is
    // exclusive: 3 free points give 0, 1 or 2.
    return free[static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(free.size())))];
}

}  // namespace game
