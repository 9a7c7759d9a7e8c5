#pragma once
// Sends client cars to a gas pump or a washing bay through the spawner, and picks the pump
// a car would go to. When and which cars come is not settled: nothing here starts one on
// its own (the frame step and the generation answer no), the force switches are kept for
// the day a policy reads them, and tests send cars with the two spawn operations.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/expansion/cars/HelpTypes.h"

namespace game {

class ClientCar;
class ClientCarSpawner;
class FuelType;
class GasPump;
class WashingStation;

class ClientCarManager : public Singleton<ClientCarManager> {
    ENGINE_COMPONENT(ClientCarManager)
public:
    using HelpTypes = game::HelpTypes;

    engine::Ref<game::ClientCarSpawner> ClientCarSpawner;
    bool forceOnlyGasFueling = false;
    bool forceNeedFuelingHelp = false;
    bool forceOnlyWashing = false;
    bool forceNeedWashingHelp = false;
    bool forceGasPumpFuelType = false;
    const FuelType* forcedGasPumpFuelType = nullptr;
    bool forceRequireHelp = false;
    float BaseSpawnTime = 60.f;
    float RandomSpawnTime = 60.f;
    float nextSpawnTimeout = 0;
    float lastClientSpawnTime = -1.f;
    bool allowSpawning = false;

    void Configure(engine::Fields& f) override;

    bool TrySpawnCarGoingToGasPump(GasPump* gasPump, const engine::Color& color, bool needHelp);
    bool TrySpawnCarGoingToWashingStation(WashingStation* washingStation, const engine::Color& color, bool needHelp);
    // The free pump of the highest level (the first listed among equals); none when no
    // pump is free (or, with the forced fuel, none free offers it).
    GasPump* GetTargetGasPump() const;
    // Which kind of help is wanted is not known here: asking is a mistake, logged, and
    // answered no.
    bool GetClientNeedHelp(HelpTypes kind) const;
    bool TryGenerateNewClient() { return false; }
    bool GenerateNewClient() { return false; }
    void SpawnClients();
    void ResetNextSpawnTimeout();
    void DestroyClientCar(ClientCar* car);

protected:
    void AwakeSingleton() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Spawn(GasPump* pump, WashingStation* bay, const engine::Color& color, bool needHelp, bool requiredHelp);
    void OnGameInitialized() { allowSpawning = true; }
    bool subscribed_ = false;
};

}  // namespace game
