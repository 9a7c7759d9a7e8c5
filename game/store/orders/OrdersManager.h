#pragma once
// The delivery queue. A bought cart line waits its own random time after everything
// queued before it; the queue ticks once a second, taking exactly one second off every
// line, and a line that runs out arrives as boxes at the box spawner. Time away from the
// game is taken off on start and on focus gain. The queue is saved as the orders list.
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/flow/ISavable.h"

namespace game {

class CartEntry;

class OrdersManager : public Singleton<OrdersManager>, public ISavable {
    ENGINE_COMPONENT(OrdersManager)
public:
    using Lines = std::vector<std::shared_ptr<CartEntry>>;

    // The first line is the running order.
    Lines orders;
    float nextOrderAwaitTimeMin = 5.f;
    float orderAwaitTimeMax = 5.f;
    float orderAwaitMaxChange = 30.f;
    float maxAwait = 180.f;
    float updateTimeout = 1.f;
    float lastUpdateChange = 0.f;

    // Replaces the queue with the saved one.
    void InitOrders();
    // Until InitOrders the queue does not hold what the save holds: saving it would erase
    // paid orders and a catch-up would spend the time away on nothing.
    bool IsLoaded() const { return ordersLoaded; }
    void AddOrders(const Lines& neword);
    // The catch-up: the seconds the game was away, off every line.
    void UpdateOrders(float timePassed);
    // The per-frame step.
    void UpdateOrders();
    void SpeedUpCurrentOrder();
    // None while the queue is empty.
    std::shared_ptr<CartEntry> GetFirstOrder() const;
    void SaveData(bool force) override;

    // Upper bound of one line's wait after this many completed orders.
    float AwaitUpperBound(int ordersDone) const;

protected:
    void Update() override { UpdateOrders(); }

private:
    // False for a saved line to drop; otherwise the line, held to what a cart can make at
    // its place in the queue.
    bool HoldToWhatACartMakes(CartEntry& line, size_t place) const;
    void SpawnOrderedProducts(const CartEntry& entry);
    void UpdateNextDelivery() const;
    void ShowDeliveryReady() const;
    bool ordersLoaded = false;
};

}  // namespace game
