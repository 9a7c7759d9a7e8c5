#pragma once
// The forecourt's pumps and the pump upgrades. A fuel's level is the highest level among
// its owned upgrades (-1 with none); a pump is on while the level of its first fuel
// reaches the pump's own. It keeps the low-fuel sign of the first base pump of a fuel in
// step with its cistern, keeps the client cars that wait for the player's help, and
// carries out an upgrade purchase. The fuel station does not open in this game: nothing
// starts the pumps and no upgrade is owned.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "game/expansion/cars/ClientCar.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/expansion/cars/HelpTypes.h"

namespace game {

class FuelType;
class GasPump;
class GasPumpUpgrade;

class GasPumpsManager : public Singleton<GasPumpsManager> {
    ENGINE_COMPONENT(GasPumpsManager)
public:
    static constexpr int MaxHelpNeedClientsOneTime = 2;
    static inline engine::Event<HelpTypes> HelpNeededClientsChanged;
    // After an upgrade was bought.
    static inline engine::Event<> GasPumpUpgradeBought;

    engine::Ref<engine::GameObject> gasPumpsContainer;
    // Every upgrade in list order (the catalogue's unless the scene lists ids).
    std::vector<const GasPumpUpgrade*> gasPumpUpgrades;
    // The container's active pumps at creation, in hierarchy order.
    std::vector<engine::Ref<GasPump>> gasPumps;
    std::map<HelpTypes, std::vector<engine::Ref<ClientCar>>> helpNeededClients;

    GasPumpsManager();
    void Configure(engine::Fields& f) override;

    const std::vector<const GasPumpUpgrade*>& GasPumpUpgrades() const { return gasPumpUpgrades; }

    void Init();
    int GetLevelForFuelType(const FuelType* fuel) const;
    void UnlockFirstGasPumpOfType(const FuelType* fuel);
    void UpdateGasPumpsActive();
    void FuelCisternOnFillAmountChanged(const FuelType* fuel);
    void UnlockUpgrade(const GasPumpUpgrade* upgrade, bool notify);
    void RefreshGasPumpUpgrades();
    void RefreshGasPumpUpgrades(const FuelType* fuel);
    const std::vector<engine::Ref<GasPump>>& GetGasPumps() const { return gasPumps; }
    std::vector<GasPump*> GetActiveGasPumps() const;
    std::vector<GasPump*> GetFreeGasPumps() const;
    void AddClientToHelpNeeded(ClientCar* car, HelpTypes kind);
    void RemoveClientFromHelpNeeded(ClientCar* car);
    int GetClientsHelpNeededCount(HelpTypes kind) const;
    int GetClientsHelpNeededCountTotal() const;

protected:
    void AwakeSingleton() override;
    void OnDestroy() override;

private:
    void OnStoreLevelChanged() { RefreshGasPumpUpgrades(); }
    bool subscribed_ = false;
};

}  // namespace game
