/*
 * Shows one cleaning-fluid order in the shop and sells it. Init keeps the order and fills the
 * texts, which are drawn again whenever the language changes while the entry is enabled. A click
 * hands BuySupply the price, the conditions that speak against buying, the action that starts the
 * order and a check that it did start. The entry itself keeps no state of the purchase; the orders
 * manager, the tankers and the washing stations are asked at the time.
 */
#include "game/expansion/carwash/BuyCleaningFluidOrderEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/carwash/CleaningFluidType.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/supplies/TankersManager.h"
#include "game/expansion/supplies/SupplyFormat.h"
#include "game/expansion/supplies/SupplyPurchase.h"
#include "game/text/LocalizationService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::BuyCleaningFluidOrderEntry)

void BuyCleaningFluidOrderEntry::Configure(engine::Fields& f) {
    f("Name", Name)("Desc", Desc)("Price", Price)("buyButton", buyButton);
}

void BuyCleaningFluidOrderEntry::Awake() {
    // The token is kept because a lambda can be taken off the button again only by it.
    if (buyButton) buyToken_ = buyButton->onClick.Add([this] { OnBuyClick(); });
}

void BuyCleaningFluidOrderEntry::OnDestroy() {
    if (buyButton) buyButton->onClick.Remove(buyToken_);
}

void BuyCleaningFluidOrderEntry::OnEnable() {
    // The subscription lasts only while the entry is enabled. A language change before Init is
    // harmless, since Render returns without an order.
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { Render(); });
}

void BuyCleaningFluidOrderEntry::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

void BuyCleaningFluidOrderEntry::Init(const IBuyable* buy) {
    // Null and a buyable of another kind both give null here. The entry then has no order, and a
    // click goes down the refusing branch of OnBuyClick.
    orderData = dynamic_cast<const CleaningFluidOrderData*>(buy);
    if (!orderData) {
        engine::Log::Error("{}: the item is not a cleaning-fluid order", gameObject()->name());
        return;
    }
    Render();
}

void BuyCleaningFluidOrderEntry::Render() {
    if (!orderData) return;
    if (Name) Name->SetText(orderData->GetName());
    if (Desc) Desc->SetText(orderData->GetDescription());
    if (Price) Price->SetText("$" + FormatGeneral(orderData->GetPrice()));
}

namespace {
// The tank of the order's fluid is full: the fluid at the place of its id holds its
// capacity already.
bool TankFull(const CleaningFluidOrderData& order) {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    const CleaningFluidType* fluid = order.CleaningFluidType();
    // Whatever can't be looked up counts as full, which keeps the player from paying for fluid
    // that has no tank to go to.
    if (!wash || !fluid) return true;
    const int id = fluid->Id();
    const auto& fluids = wash->CleaningFluidTypes();
    // The fluid's id doubles as its index in the stations' list, so it is checked against the
    // range and for an empty place before use.
    if (id < 0 || id >= static_cast<int>(fluids.size()) || !fluids[static_cast<size_t>(id)]) return true;
    // Only a tank at or above its capacity refuses. With a capacity of 100, an amount of 99 still
    // lets a whole order be bought.
    return wash->GetCleaningFluidAmount(id) >= fluids[static_cast<size_t>(id)]->MaxCapacity();
}
}  // namespace

bool BuyCleaningFluidOrderEntry::OnBuyClick() {
    CleaningFluidOrdersManager* orders = CleaningFluidOrdersManager::Instance();
    // The pointer is copied so that the callbacks below hold the order itself and don't depend on
    // this entry.
    const CleaningFluidOrderData* order = orderData;
    // Without an order or a manager the purchase still goes through BuySupply, with a condition
    // that always holds against it, so this refusal takes the same way as the others.
    if (!order || !orders)
        return BuySupply(
            0, {[] { return true; }}, [] {}, [] { return false; });
    // The last callback tells success by state: the manager must have an active order, and it must
    // be this very one, since another order being active would not mean that this one began.
    return BuySupply(
        order->GetPrice(),
        {[orders] {
             const TankersManager* trucks = TankersManager::Instance();
             // An order already running blocks a new one, and so does a filler truck for the
             // washing stations that is on its way or tanking. Without a tankers manager only the
             // first test counts.
             return orders->HasActiveOrder() || (trucks && trucks->HasAnyWashingStationFillerIncomingOrTanking());
         },
         [order] { return TankFull(*order); }},
        [orders, order] { orders->StartOrder(order); },
        [orders, order] { return orders->CleaningFluidOrderData == order && orders->HasActiveOrder(); });
}

}  // namespace game
