#pragma once
// The fuel-supplies page's own widgets: a tank row per fuel, the speed-up panel and the
// next-delivery line of the fuel order.
#include "game/expansion/supplies/SupplyOrderWidgets.h"

namespace game {

class FuelCistern;
class FuelOrderData;
class FuelType;

// Row i shows fuel i of the fuel supply; a fuel whose cistern is not in use has no row.
class FuelEntry : public SupplyTankRow {
    ENGINE_COMPONENT(FuelEntry)
public:
    const FuelType* fuelType = nullptr;
    // The cistern last found for the row's fuel.
    engine::Ref<FuelCistern> fuelCistern;

    void Initialize(const FuelType* fuel);
    void TryRender(const FuelType* fuel);
    void Render() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();
    bool listening_ = false;
};

class FuelOrderStatus : public SupplyOrderStatus {
    ENGINE_COMPONENT(FuelOrderStatus)
public:
    // The order last drawn.
    const FuelOrderData* fuelOrderData() const;

protected:
    SupplyOrders* Orders() const override;
};

class FuelOrderTimeElement : public SupplyOrderTimeElement {
    ENGINE_COMPONENT(FuelOrderTimeElement)
protected:
    SupplyOrders* Orders() const override;
};

}  // namespace game
