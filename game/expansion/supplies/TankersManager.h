#pragma once
// The delivery trucks on the road: fuel tankers and the car wash's filler trucks, each
// made from its template and kept in its list from its creation until it is removed at
// the end of its way out. The order pages ask it whether a truck is still coming or
// unloading; one that has started to leave no longer counts.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/Singleton.h"

namespace game {

class CleaningFluidOrderData;
class FuelCistern;
class FuelOrderData;
class FuelType;
class Tanker;
class WashingStation;

class TankersManager : public Singleton<TankersManager> {
    ENGINE_COMPONENT(TankersManager)
public:
    engine::Prefab tankerModel;
    engine::Prefab washingStationFillerModel;
    std::vector<engine::Ref<Tanker>> tankers;
    std::vector<engine::Ref<Tanker>> washingStationFillers;

    void Configure(engine::Fields& f) override;

    Tanker* CreateTankerAndStartHisMoveToCistern(FuelCistern* cistern, const FuelOrderData* order);
    Tanker* CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation* bay,
                                                                      const CleaningFluidOrderData* order);
    Tanker* SpawnTanker();
    Tanker* SpawnWashingStationFiller();
    void DestroyTanker(Tanker* tanker);
    void DestroyWashingStationFiller(Tanker* filler);
    bool HasAnyTankerIncomingOrTankingCistern() const;
    bool HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuel) const;
    bool HasAnyWashingStationFillerIncomingOrTanking() const;

private:
    Tanker* Spawn(const engine::Prefab& model);
};

}  // namespace game
