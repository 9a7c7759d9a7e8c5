/*
 * Listens for store orders while the step is active and completes it on the first order holding a
 * product whose storage type is in allowedTypes.
 */
#include "game/tutorial/objectives/OrderProductOfStorageTypeObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/ProductData.h"
#include "game/save/CartEntry.h"

namespace game {

void OrderProductOfStorageTypeObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("allowedTypes", allowedTypes);  // storage types by number, as the content writes them
}

void OrderProductOfStorageTypeObjective::SetActive() {
    PlayerObjective::SetActive();
    // NewOrder is reached through the class, not one cart object, so HandleDone has to remove this
    // same pair.
    StoreCart::NewOrder.Add(this, &OrderProductOfStorageTypeObjective::OnNewOrder);
}

void OrderProductOfStorageTypeObjective::HandleDone() {
    PlayerObjective::HandleDone();
    StoreCart::NewOrder.Remove(this, &OrderProductOfStorageTypeObjective::OnNewOrder);
}

void OrderProductOfStorageTypeObjective::OnNewOrder(const StoreCart::Lines& lines) {
    for (const auto& line : lines) {
        // Null lines and lines whose product is not a ProductData end up as null here and are
        // skipped.
        const auto* product = line ? dynamic_cast<const ProductData*>(line->Product()) : nullptr;
        if (!product) continue;
        for (StorageType t : allowedTypes)
            if (product->StorageType() == t) {
                NotifyDone();
                // One match settles the whole order. With allowedTypes {1, 2} and lines of types
                // 3, 2, 1, the second line notifies and the third is not looked at.
                return;
            }
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::OrderProductOfStorageTypeObjective)
