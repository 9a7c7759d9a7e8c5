#pragma once
// The customer director: decides when passers-by and customers appear, keeps the lists
// of the customers in the store, hands a customer its next shelf part or its checkout and
// sends customers out. Customers are never saved: after a restart the store starts empty.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

struct ActiveJobDatabox;
class ClientSpawner;
class JobClient;
class ShelvesList;
class StoreClient;
class Vehicle;
enum class DayStateType;

class ClientManager : public Singleton<ClientManager> {
    ENGINE_COMPONENT(ClientManager)
public:
    engine::Ref<game::ClientSpawner> ClientSpawner;
    engine::Ref<game::ClientSpawner> CitizenSpawner;
    float baseCitizenSpawnTime = 10.f;
    float randomCitizenSpawnTime = 5.f;
    float baseClientsSpawnTime = 10.f;
    float randomClientsSpawnTime = 5.f;
    float baseJobClientSpawnTime = 20.f;
    float randomJobClientSpawnTime = 15.f;
    int maxBoughtProducts = 10;
    float lastSpawnTime = -1.f;
    float nextSpawnTimeout = 0.f;
    float lastClientSpawnTime = -1.f;
    float nextClientSpawnTimeout = 0.f;
    float lastJobClientSpawnTime = -1.f;
    float nextJobClientSpawnTimeout = 0.f;
    int maxClients = 4;
    int maxVehicleClients = 4;
    int maxJobOfferingClients = 3;
    // A new customer that found every full shelf part out of reach waits this long before
    // the next try, instead of a new spawn and a path query per part every frame.
    float unreachableShelvesRetryTime = 1.f;
    std::vector<engine::Ref<StoreClient>> shoppingClients;
    std::vector<engine::Ref<StoreClient>> vehicleClients;
    std::vector<engine::Ref<JobClient>> waitingJobClients;
    std::vector<engine::Ref<JobClient>> jobOfferingClients;
    std::vector<engine::Ref<engine::GameObject>> jobClientsWaitingPoints;
    std::vector<engine::Ref<StoreClient>> leavingClients;
    // Raised for every client sent out through LeaveShop.
    engine::Event<StoreClient*> OnClientFinished;
    static inline engine::Event<> VehicleClientsCountChanged;
    // Set when the workshop opens; job clients come only while it is set and the workshop
    // jobs are switched on.
    bool IsJobClientsSpawningEnabled = false;

    void Configure(engine::Fields& f) override;

    void Init();
    const std::vector<engine::Ref<StoreClient>>& ShoppingClients() const { return shoppingClients; }
    std::vector<engine::Ref<StoreClient>>& ShoppingClients() { return shoppingClients; }
    int VehicleClientsCount() const;
    // A shopper that came in some other way (the tutorial's person, a stand-in).
    void AddShoppingClient(StoreClient* client);
    bool HasShopingClients() const;
    // What the customers still shopping or queueing carry and have not paid for: units by
    // product id. The shelves have given those units up; nothing else holds them.
    std::map<int, int> UnpaidUnits() const;
    bool GoToNextShelf(StoreClient* cl);
    bool GoToCheckout(StoreClient* cl);
    void LeaveShop(StoreClient* cl);
    void SpeedUpSpawnNextClient();
    // The tutorial's waiting person (any component of it) becomes a shopper with look 0.
    void StartWaitingClientMoveToProducts(engine::Component* waitingClient);
    void MoveClientFromOfferingJobToWaiting(JobClient* jobClient);

    void OnClientDestroyed(StoreClient* /*cl*/) {}
    void PerformNextClientAction(StoreClient* /*client*/) {}
    void SetNextTimeout();
    void SetSpawnNextClientTime();
    void SetSpawnNextJobClientTime();

    // A new job client, when the held jobs and the clients offering one leave room, a part
    // can be wanted and a waiting point is free.
    bool TryGenerateNewJobOfferingClient();
    // Brings back, two frames later and not at night, a client for every held job no
    // waiting client traces.
    void SpawnActiveJobsWaitingClients(const std::vector<std::shared_ptr<ActiveJobDatabox>>& jobsData);

    // A customer that starts shopping from `clientObject`; the object is destroyed when no
    // full shelf part is in reach. Public for the tutorial's waiting person and tests.
    bool TryStartClientMoveToProducts(engine::GameObject* clientObject, int npcIndex);
    bool TryGenerateNewClient();
    // How many products a new shopper may want: n = min(kinds + 2, maxBoughtProducts) and
    // wish = floor(r * n), at least 1, for r drawn from [0, 1].
    static int WishRange(int kinds, int maxBoughtProducts);
    static int WishCount(int n, float r);
    // Tries the parts in turn from a random one on, round the list, until `tryPart` takes one.
    static bool TryFromRandomStart(const std::vector<ShelvesList*>& parts,
                                   const std::function<bool(ShelvesList*)>& tryPart);
    // Whether a new customer would be tried now (for tests and the report).
    bool IsBackingOff() const;

protected:
    void AwakeSingleton() override;
    void Start() override;
    void Update() override;

private:
    bool GenerateNewClient();
    bool TryStartClientMoveToVehicle(engine::GameObject* clientObject, Vehicle* foundVehicle,
                                     ShelvesList* foundShelvesList, int npcIndex);
    void SpawnCitizens(float now);
    void SpawnClients(float now);
    void RestartClientTimer(float now);
    bool GenerateNewJobOfferingClient();
    engine::GameObject* FindRandomFreeJobPoint() const;
    // The job-client timer and the day-begin return of the held jobs' clients; both wait
    // for the jobs to be switched on.
    void SpawnJobOfferingClients(float now);
    void SpawnActiveJobsWaitingClients();
    bool JobClientsComing() const;
    void OnDayStateChanged(DayStateType type);
    void OnDayEnd();
    void OnDayBegin();
    void Prune();

    float unreachableUntil_ = -1.f;
};

}  // namespace game
