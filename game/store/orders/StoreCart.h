#pragma once
// The cart of the computer store: one line per catalogue asset, in the order the assets
// were first added. Buying hands its lines to the delivery queue; the cart is never saved.
#include <memory>
#include <vector>

#include "engine/events/Event.h"

namespace game {

class CartEntry;
class GeneralProduct;

class StoreCart {
public:
    using Lines = std::vector<std::shared_ptr<CartEntry>>;

    // The lines just queued by a purchase (a tutorial step listens).
    static inline engine::Event<const Lines&> NewOrder;

    Lines entries;

    void AddToCart(const GeneralProduct* pr, int amount);
    // None when the product has no line.
    CartEntry* FindEntry(const GeneralProduct* pr) const;
    float GetPrice() const;
    int GetProductsCount() const;
    // Lines of no boxes would be queued and delivered as nothing; they go first, and with
    // no box left there is no order to confirm (false, nothing queued or counted).
    bool ConfirmNewOrders();
};

}  // namespace game
