/*
 * Binds the shared supply widgets to fuel. A tank row looks its cistern up again on each draw,
 * while the status panel and the time line only name the fuel order manager as their source of
 * orders. Fill changes reach the listening rows, and a row redraws only for its own fuel.
 */
#include "game/expansion/fuel/FuelOrderWidgets.h"

#include "engine/core/GameObject.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelOrdersManager.h"
#include "game/expansion/fuel/FuelType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelEntry)
ENGINE_REGISTER_COMPONENT(game::FuelOrderStatus)
ENGINE_REGISTER_COMPONENT(game::FuelOrderTimeElement)

void FuelEntry::Awake() { Listen(); }

// A row on a page never shown has not woken: binding it starts its listening too.
void FuelEntry::Listen() {
    // Awake and Initialize both come here, in either order; the flag keeps the row from being
    // added to the event twice.
    if (listening_) return;
    listening_ = true;
    FuelCistern::FillAmountChanged.Add(this, &FuelEntry::TryRender);
}

void FuelEntry::OnDestroy() { FuelCistern::FillAmountChanged.Remove(this, &FuelEntry::TryRender); }

void FuelEntry::Initialize(const FuelType* fuel) {
    Listen();
    fuelType = fuel;
    Render();
}

void FuelEntry::TryRender(const FuelType* fuel) {
    if (fuelType && fuel == fuelType) Render();
}

void FuelEntry::Render() {
    const CisternsManager* cisterns = CisternsManager::Instance();
    FuelCistern* cistern = cisterns && fuelType ? cisterns->FindCisternWithFuelType(fuelType) : nullptr;
    fuelCistern = cistern;
    // A hidden row stays on the event, so a later fill change can show it again once its cistern
    // is active.
    if (!cistern || !cistern->gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Draw(fuelType->LocalizedName(), cistern->FillAmount(), cistern->Capacity(), fuelType->LocalizedUnit());
}

const FuelOrderData* FuelOrderStatus::fuelOrderData() const { return dynamic_cast<const FuelOrderData*>(orderData); }

SupplyOrders* FuelOrderStatus::Orders() const { return FuelOrdersManager::Instance(); }

SupplyOrders* FuelOrderTimeElement::Orders() const { return FuelOrdersManager::Instance(); }

}  // namespace game
