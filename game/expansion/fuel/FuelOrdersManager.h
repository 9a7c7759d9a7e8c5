#pragma once
// The fuel delivery under way: one at a time, counting down in game time, then a tanker
// to its cistern. The order flow does not run in this game: starting and ending an order
// do nothing, so a delivery bought in the store is never set (and costs nothing), and
// nothing is saved or restored.
#include "game/core/Singleton.h"
#include "game/expansion/supplies/SupplyOrders.h"

namespace game {

class FuelOrderData;

class FuelOrdersManager : public Singleton<FuelOrdersManager>, public SupplyOrders {
    ENGINE_COMPONENT(FuelOrdersManager)
public:
    const game::FuelOrderData* FuelOrderData = nullptr;

    const GeneralProduct* Order() const override;
    bool DeliveryVehicleUnderWay() const override;
    RewardedType SpeedUpReward() const override { return RewardedType::SPEED_UP_FUEL_DELIVERY; }

    void StartFuelOrder(const game::FuelOrderData* order);
    void EndCurrentOrder();
    void Init();
    void Save();
    // The unloading into the cistern is over.
    void RegisterCompletedDelivery();

protected:
    void Update() override;
};

}  // namespace game
