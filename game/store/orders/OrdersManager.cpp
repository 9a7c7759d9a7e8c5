#include "game/store/orders/OrdersManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/catalogue/GeneralProduct.h"
#include "game/flow/GameManager.h"
#include "game/save/CartEntry.h"
#include "game/save/DataSaver.h"
#include "game/store/premises/Environment.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::OrdersManager)

using engine::Log;

namespace {
MainUIManager* MainUI() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->mainUIManager.get() : nullptr;
}

std::vector<CartEntry> Records(const OrdersManager::Lines& lines) {
    std::vector<CartEntry> out;
    out.reserve(lines.size());
    for (const auto& l : lines) out.push_back(*l);
    return out;
}
}  // namespace

bool OrdersManager::HoldToWhatACartMakes(CartEntry& line, size_t place) const {
    const int amount = line.Amount();
    if (amount < 1) {
        Log::Error("a saved order of {} boxes of product {} is dropped", amount, line.ProductId());
        return false;
    }
    if (amount > CartEntry::MaxAmount) {
        Log::Error("a saved order of {} boxes of product {} is held to {}", amount, line.ProductId(),
                   CartEntry::MaxAmount);
        line.Increase(CartEntry::MaxAmount - amount);
    }
    // Each line waits at most the longest wait after the one before it.
    const float longest = maxAwait * static_cast<float>(place + 1);
    const float t = line.RemainingOrderTime();
    const float held = std::isfinite(t) ? std::clamp(t, 0.f, longest) : 0.f;
    if (held != t) {
        Log::Error("a saved order of product {} due in {} s is due in {} s", line.ProductId(), t, held);
        line.SetOrderTime(held);
    }
    return true;
}

void OrdersManager::InitOrders() {
    // The save drops (logged, and saved without them) the lines of products the catalogue
    // no longer has: they could never be delivered. A line of more boxes than a cart can
    // hold, or due later than the queue can wait, is held to what a cart makes: a damaged
    // line would otherwise spawn boxes until memory runs out at every start, or stay
    // queued for ever with every later purchase behind it.
    Lines loaded;
    bool held = false;
    if (DataSaver* saver = DataSaver::Instance())
        for (CartEntry& e : saver->LoadOrders()) {
            const CartEntry before = e;
            const bool kept = HoldToWhatACartMakes(e, loaded.size());
            held = held || !kept || !(e == before);
            if (kept) loaded.push_back(std::make_shared<CartEntry>(std::move(e)));
        }
    // A purchase made before the saved queue came in stays queued behind it.
    loaded.insert(loaded.end(), orders.begin(), orders.end());
    orders = std::move(loaded);
    ordersLoaded = true;
    Log::Info("Has loaded orders :{}", orders.size());
    if (held) SaveData(false);
}

float OrdersManager::AwaitUpperBound(int ordersDone) const {
    return std::min(orderAwaitTimeMax + orderAwaitMaxChange * static_cast<float>(ordersDone), maxAwait);
}

void OrdersManager::AddOrders(const Lines& neword) {
    DataSaver* saver = DataSaver::Instance();
    const float upper = AwaitUpperBound(saver ? saver->GetOrdersDone() : 0);
    float t = orders.empty() ? 0.f : orders.back()->RemainingOrderTime();
    for (const auto& line : neword) {
        t += engine::Random::Simulation().Range(nextOrderAwaitTimeMin, upper);
        line->SetOrderTime(t);
        orders.push_back(line);
    }
    UpdateNextDelivery();
    SaveData(false);
    if (GameManager* gm = GameManager::Instance(); gm && gm->OnNewOrders)
        gm->OnNewOrders.Raise(static_cast<int>(neword.size()));
}

void OrdersManager::UpdateOrders() {
    const float now = engine::Time::time();
    if (now - lastUpdateChange <= updateTimeout) return;
    lastUpdateChange = now;
    const Lines queue = orders;
    Lines kept;
    bool delivered = false;
    for (const auto& line : queue) {
        const float d = line->RemainingOrderTime() - updateTimeout;
        line->SetOrderTime(std::max(d, 0.f));
        if (d <= 0.f) {
            SpawnOrderedProducts(*line);
            ShowDeliveryReady();
            delivered = true;
        } else {
            kept.push_back(line);
        }
    }
    if (delivered) {
        orders = std::move(kept);
        SaveData(true);
    } else {
        UpdateNextDelivery();
    }
}

void OrdersManager::UpdateOrders(float timePassed) {
    if (!ordersLoaded) return;
    for (const auto& line : orders) line->SetOrderTime(std::max(0.f, line->RemainingOrderTime() - timePassed));
    if (orders.empty()) return;
    UpdateNextDelivery();
    SaveData(false);
}

void OrdersManager::SpeedUpCurrentOrder() {
    if (orders.empty()) return;
    const std::shared_ptr<CartEntry> first = orders.front();
    SpawnOrderedProducts(*first);
    ShowDeliveryReady();
    orders.erase(orders.begin());
    SaveData(true);
}

std::shared_ptr<CartEntry> OrdersManager::GetFirstOrder() const { return orders.empty() ? nullptr : orders.front(); }

void OrdersManager::SaveData(bool force) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    if (!ordersLoaded) {
        // The rest of the game is still written when asked to.
        if (force) saver->SaveData();
        return;
    }
    saver->SaveOrders(Records(orders), force);
}

void OrdersManager::SpawnOrderedProducts(const CartEntry& entry) {
    Log::Info("Spawning ordered products {}", engine::Time::time());
    Environment* env = Environment::Instance();
    if (!env || !entry.Product()) {
        Log::Error("order of product {} cannot be delivered: {}", entry.ProductId(),
                   env ? "the catalogue has no such product" : "there is no box spawner");
        return;
    }
    for (int i = 0; i < entry.Amount(); ++i) env->SpawnSingleCardbox(entry.Product());
    env->SaveCardboxes(false);
}

void OrdersManager::UpdateNextDelivery() const {
    if (MainUIManager* ui = MainUI()) ui->UpdateNextDelivery(GetFirstOrder());
}

void OrdersManager::ShowDeliveryReady() const {
    if (MainUIManager* ui = MainUI()) ui->ShowDeliveryReady();
}

}  // namespace game
