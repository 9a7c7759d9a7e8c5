/*
 * Binds the shared supply widgets to the car wash. A tank row is given its fluid through
 * Initialize, then redraws itself whenever the stock event names that fluid, while the two order
 * widgets only say which order manager the base classes should ask.
 */
#include "game/expansion/carwash/CleaningFluidOrderWidgets.h"

#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/carwash/CleaningFluidType.h"
#include "game/expansion/carwash/WashingStationsManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CleaningFluidEntry)
ENGINE_REGISTER_COMPONENT(game::CleaningFluidsOrderStatus)
ENGINE_REGISTER_COMPONENT(game::CleaningFluidOrderTimeElement)

void CleaningFluidEntry::Start() { Listen(); }

// A row on a page never shown has not started: binding it starts its listening too.
void CleaningFluidEntry::Listen() {
    // Start and Initialize both come here in either order; without the flag the row would be added
    // to the event twice.
    if (listening_) return;
    listening_ = true;
    WashingStationsManager::CleaningFluidAmountChanged.Add(this, &CleaningFluidEntry::TryRender);
}

// The event is static and outlives the row, so the row must take itself off.
void CleaningFluidEntry::OnDestroy() {
    WashingStationsManager::CleaningFluidAmountChanged.Remove(this, &CleaningFluidEntry::TryRender);
}

void CleaningFluidEntry::Initialize(const CleaningFluidType* fluid) {
    Listen();
    cleaningFluidType = fluid;
    Render();
}

// The event is shared by the rows of all fluids, so a change to another fluid is skipped here.
void CleaningFluidEntry::TryRender(const CleaningFluidType* fluid) {
    if (cleaningFluidType && fluid == cleaningFluidType) Render();
}

void CleaningFluidEntry::Render() {
    // An unbound row (a page never filled) shows nothing rather than an empty box.
    gameObject()->SetActive(cleaningFluidType != nullptr);
    if (!cleaningFluidType) return;
    Draw(cleaningFluidType->LocalizedName(), cleaningFluidType->GetAmount(), cleaningFluidType->MaxCapacity(),
         cleaningFluidType->LocalizedUnit());
}

const CleaningFluidOrderData* CleaningFluidsOrderStatus::cleaningFluidOrderData() const {
    // Null when nothing has been drawn yet or the product drawn is not a fluid order.
    return dynamic_cast<const CleaningFluidOrderData*>(orderData);
}

SupplyOrders* CleaningFluidsOrderStatus::Orders() const { return CleaningFluidOrdersManager::Instance(); }

SupplyOrders* CleaningFluidOrderTimeElement::Orders() const { return CleaningFluidOrdersManager::Instance(); }

}  // namespace game
