/*
 * Collects cart lines, totals them and passes them to the delivery queue on purchase. Amounts stay
 * between zero and CartEntry::MaxAmount, and a line reduced to zero stays until ConfirmNewOrders
 * removes it.
 */
#include "game/store/orders/StoreCart.h"

#include <algorithm>

#include "game/save/CartEntry.h"
#include "game/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"

namespace game {

void StoreCart::AddToCart(const GeneralProduct* pr, int amount) {
    if (CartEntry* line = FindEntry(pr)) {
        // The change is clamped, not the result: -5 on a line of 3 boxes becomes -3.
        line->Increase(std::clamp(amount, -line->Amount(), CartEntry::MaxAmount - line->Amount()));
        return;
    }
    entries.push_back(std::make_shared<CartEntry>(pr, std::clamp(amount, 0, CartEntry::MaxAmount)));
}

CartEntry* StoreCart::FindEntry(const GeneralProduct* pr) const {
    const auto it = std::find_if(entries.begin(), entries.end(), [pr](const auto& e) { return e->Product() == pr; });
    return it == entries.end() ? nullptr : it->get();
}

float StoreCart::GetPrice() const {
    float total = 0.f;
    for (const auto& e : entries) total += e->GetPrice();
    return total;
}

int StoreCart::GetProductsCount() const {
    int count = 0;
    for (const auto& e : entries) count += e->Amount();
    return count;
}

bool StoreCart::ConfirmNewOrders() {
    std::erase_if(entries, [](const auto& e) { return e->Amount() <= 0; });
    if (entries.empty()) return false;
    if (OrdersManager* orders = OrdersManager::Instance()) orders->AddOrders(entries);
    if (NewOrder) NewOrder.Raise(entries);
    // Cleared only after the event, which passes this very list. The queue holds its own shared
    // pointers, so its lines live on.
    entries.clear();
    if (DataSaver* saver = DataSaver::Require()) saver->IncreaseOrders(1);
    return true;
}

}  // namespace game
