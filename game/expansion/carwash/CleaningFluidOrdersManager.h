#pragma once
// The cleaning-fluid delivery under way: bought on the store's car-wash page, it counts
// down in game time (with a save point every 10 s), then a filler truck is sent to a bay;
// once it has unloaded the order is over and the fluid is in the tank. Nothing of it is
// saved: a running order is lost when the game closes.
#include <vector>

#include "game/core/Singleton.h"
#include "game/expansion/supplies/SupplyOrders.h"

namespace game {

class CleaningFluidOrderData;

class CleaningFluidOrdersManager : public Singleton<CleaningFluidOrdersManager>, public SupplyOrders {
    ENGINE_COMPONENT(CleaningFluidOrdersManager)
public:
    static constexpr float savePointInterval = 10.f;

    // The orders offered (the catalogue's unless the scene lists ids).
    std::vector<const game::CleaningFluidOrderData*> cleaningFluidOrdersData;
    const game::CleaningFluidOrderData* CleaningFluidOrderData = nullptr;

    CleaningFluidOrdersManager();
    void Configure(engine::Fields& f) override;

    const std::vector<const game::CleaningFluidOrderData*>& CleaningFluidOrdersData() const {
        return cleaningFluidOrdersData;
    }
    const GeneralProduct* Order() const override;
    bool DeliveryVehicleUnderWay() const override;
    RewardedType SpeedUpReward() const override { return RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY; }

    void StartOrder(const game::CleaningFluidOrderData* order);
    void EndCurrentOrder();
    void RegisterCompletedDelivery();
    void Save() { lastRemainTimeSave = RemainTime; }
    void Init() {}

protected:
    void Update() override;
    void OnCountdownOver() override { EndCurrentOrder(); }
};

}  // namespace game
