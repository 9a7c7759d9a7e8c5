/*
 * Makes the delivery trucks from two prefabs and starts them toward a cistern or a wash bay. A
 * truck enters the list of its kind before it is told to move, and leaves it in the matching
 * Destroy call. The queries read each listed truck's State afresh, so no counter has to be kept in
 * step.
 */
#include "game/expansion/supplies/TankersManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/expansion/supplies/Tanker.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::TankersManager)

void TankersManager::Configure(engine::Fields& f) {
    f("tankerModel", tankerModel)("washingStationFillerModel", washingStationFillerModel);
}

// An instance without a Tanker component is destroyed again, so a wrong template leaves no stray
// object in the scene. The result is then null, and the Create methods list nothing.
Tanker* TankersManager::Spawn(const engine::Prefab& model) {
    engine::GameObject* go = model ? scene()->Instantiate(model) : nullptr;
    Tanker* tanker = go ? go->GetComponent<Tanker>() : nullptr;
    if (!tanker) {
        engine::Log::Error("tankers: the template {} makes no truck", model.name());
        if (go) engine::Destroy(go);
    }
    return tanker;
}

Tanker* TankersManager::SpawnTanker() { return Spawn(tankerModel); }

Tanker* TankersManager::SpawnWashingStationFiller() { return Spawn(washingStationFillerModel); }

Tanker* TankersManager::CreateTankerAndStartHisMoveToCistern(FuelCistern* cistern, const FuelOrderData* order) {
    Tanker* tanker = SpawnTanker();
    if (!tanker) return nullptr;
    tankers.emplace_back(tanker);
    tanker->StartMoveToCistern(cistern, order);
    return tanker;
}

Tanker* TankersManager::CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation* bay,
                                                                                  const CleaningFluidOrderData* order) {
    Tanker* filler = SpawnWashingStationFiller();
    if (!filler) return nullptr;
    washingStationFillers.emplace_back(filler);
    filler->StartMoveToWashingStation(bay, order);
    return filler;
}

void TankersManager::DestroyTanker(Tanker* tanker) {
    // Sweeps out empty references along with the given truck, so a null argument does the sweep
    // alone.
    std::erase_if(tankers, [tanker](const engine::Ref<Tanker>& t) { return !t || t.get() == tanker; });
    if (tanker) engine::Destroy(tanker->gameObject());
}

void TankersManager::DestroyWashingStationFiller(Tanker* filler) {
    std::erase_if(washingStationFillers, [filler](const engine::Ref<Tanker>& t) { return !t || t.get() == filler; });
    if (filler) engine::Destroy(filler->gameObject());
}

namespace {
// An empty reference counts as no truck, so the queries also work on a list that has not been
// swept.
bool Incoming(const engine::Ref<Tanker>& t) { return t && t->State != TankerState::MovingOutCity; }
}  // namespace

bool TankersManager::HasAnyTankerIncomingOrTankingCistern() const {
    return std::any_of(tankers.begin(), tankers.end(), Incoming);
}

bool TankersManager::HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuel) const {
    // Incoming runs first because it guards the dereference after it. Fuel types are compared by
    // address, not by content.
    return std::any_of(tankers.begin(), tankers.end(),
                       [fuel](const engine::Ref<Tanker>& t) { return Incoming(t) && t->CisternFuelType() == fuel; });
}

bool TankersManager::HasAnyWashingStationFillerIncomingOrTanking() const {
    return std::any_of(washingStationFillers.begin(), washingStationFillers.end(), Incoming);
}

}  // namespace game
