/*
 * Sends client cars out to a target and ranks the pumps they may be sent to. Both public spawn
 * operations refuse a null target and meet in Spawn, which gets a car from the spawner, gives it
 * its target and only then sets it moving. Choosing a pump is a separate step: GetTargetGasPump
 * answers with a pump, and the caller passes it on. Permission to spawn comes from the game's
 * Initialized event, to which the manager listens from its awakening until it is destroyed.
 */
#include "game/expansion/cars/ClientCarManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/cars/ClientCarSpawner.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/GasPump.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/expansion/supplies/AssetFields.h"
#include "game/flow/GameManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientCarManager)

void ClientCarManager::Configure(engine::Fields& f) {
    f("ClientCarSpawner", ClientCarSpawner)("forceOnlyGasFueling", forceOnlyGasFueling)(
        "forceNeedFuelingHelp", forceNeedFuelingHelp)("forceOnlyWashing", forceOnlyWashing)(
        "forceNeedWashingHelp", forceNeedWashingHelp)("forceGasPumpFuelType", forceGasPumpFuelType)(
        "forceRequireHelp", forceRequireHelp)("BaseSpawnTime", BaseSpawnTime)("RandomSpawnTime", RandomSpawnTime);
    ReadAssetId(f, "forcedGasPumpFuelType", forcedGasPumpFuelType, "client car manager");
}

void ClientCarManager::AwakeSingleton() {
    GameManager::Initialized.Add(this, &ClientCarManager::OnGameInitialized);
    subscribed_ = true;
}

void ClientCarManager::OnDestroy() {
    // The event outlives this object, so a handler left on it would be called on a destroyed
    // manager. The flag covers a manager destroyed before AwakeSingleton ran, which has nothing to
    // take off.
    if (subscribed_) GameManager::Initialized.Remove(this, &ClientCarManager::OnGameInitialized);
}

void ClientCarManager::Start() { ResetNextSpawnTimeout(); }

void ClientCarManager::ResetNextSpawnTimeout() {
    // The base time is the floor and the random part comes on top: with 60 and 60, a draw of 0.25
    // gives 60 + 0.25 * 60 = 75.
    nextSpawnTimeout = BaseSpawnTime + engine::Random::Simulation().Value() * RandomSpawnTime;
}

void ClientCarManager::SpawnClients() {
    const Environment* env = Environment::Instance();
    if (!allowSpawning || !env || !env->Store || !env->Store->IsOpen() || lastClientSpawnTime == -1.f) return;
}

bool ClientCarManager::GetClientNeedHelp(HelpTypes) const {
    engine::Log::Error("client cars: no kind of help is asked for by kind");
    return false;
}

bool ClientCarManager::TrySpawnCarGoingToGasPump(GasPump* gasPump, const engine::Color& color, bool needHelp) {
    if (!gasPump) return false;
    return Spawn(gasPump, nullptr, color, needHelp, false);
}

bool ClientCarManager::TrySpawnCarGoingToWashingStation(WashingStation* washingStation, const engine::Color& color,
                                                        bool needHelp) {
    if (!washingStation) return false;
    // Only a car for a bay takes the required-help switch; one for a pump is given false.
    return Spawn(nullptr, washingStation, color, needHelp, forceRequireHelp);
}

bool ClientCarManager::Spawn(GasPump* pump, WashingStation* bay, const engine::Color& color, bool needHelp,
                             bool requiredHelp) {
    ClientCar* car = ClientCarSpawner ? ClientCarSpawner->SpawnRandomClientCar() : nullptr;
    if (!car) return false;
    // The values follow the order of Context's fields. The last two are both bools, so swapping
    // them would still compile and change how the driver behaves. The callers see to it that one
    // of pump and bay is set and the other null.
    car->Initialize({pump, bay, color, needHelp, requiredHelp});
    car->StartMoveToTarget();
    return true;
}

GasPump* ClientCarManager::GetTargetGasPump() const {
    const GasPumpsManager* pumps = GasPumpsManager::Instance();
    if (!pumps) return nullptr;
    // This is a list of its own, so the erasing and sorting below leave the pumps manager's data
    // as it was.
    std::vector<GasPump*> candidates = pumps->GetFreeGasPumps();
    if (forceGasPumpFuelType)
        std::erase_if(candidates, [this](const GasPump* p) {
            // Under the forced fuel a pump has to pass both tests, being available for fueling and
            // offering that fuel; failing either one drops it.
            return !p->IsAvailableForFueling() || !p->Offers(forcedGasPumpFuelType);
        });
    // The sort must be stable to keep the listed order among equals: levels 1, 3, 3 put the first
    // listed 3 in front. The comparison has to stay strict, as the sort requires.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const GasPump* a, const GasPump* b) { return a->Level > b->Level; });
    return candidates.empty() ? nullptr : candidates.front();
}

void ClientCarManager::DestroyClientCar(ClientCar* car) {
    // Going through the spawner also takes the car off its list; without one the car's object is
    // destroyed directly, and a null car is ignored.
    if (ClientCarSpawner) ClientCarSpawner->DestroyClientCar(car);
    else if (car) engine::Destroy(car->gameObject());
}

}  // namespace game
