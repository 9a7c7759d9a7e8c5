#pragma once
// The car-wash page's own widgets: a tank row per fluid, the speed-up panel and the
// next-delivery line of the fluid order.
#include "game/expansion/supplies/SupplyOrderWidgets.h"

namespace game {

class CleaningFluidOrderData;
class CleaningFluidType;

// Row i shows the car wash's fluid i.
class CleaningFluidEntry : public SupplyTankRow {
    ENGINE_COMPONENT(CleaningFluidEntry)
public:
    const CleaningFluidType* cleaningFluidType = nullptr;

    void Initialize(const CleaningFluidType* fluid);
    void TryRender(const CleaningFluidType* fluid);
    void Render() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen();
    bool listening_ = false;
};

class CleaningFluidsOrderStatus : public SupplyOrderStatus {
    ENGINE_COMPONENT(CleaningFluidsOrderStatus)
public:
    // The order last drawn.
    const CleaningFluidOrderData* cleaningFluidOrderData() const;

protected:
    SupplyOrders* Orders() const override;
};

class CleaningFluidOrderTimeElement : public SupplyOrderTimeElement {
    ENGINE_COMPONENT(CleaningFluidOrderTimeElement)
protected:
    SupplyOrders* Orders() const override;
};

}  // namespace game
