/*
 * Prices a worker hire by its length and loads the brain provider a hire needs.
 */
#include "game/store/services/WorkerService.h"

#include <algorithm>

#include "game/catalogue/AssetReader.h"
#include "game/people/workers/WorkerBrainProvider.h"

namespace game {

int WorkerService::GetPrice(int daysCount, int& discount) const {
    // The formula alone gives a price of 0 a negative total for longer hires.
    const int dayPrice = std::max(Price, 0);
    discount = 0;
    if (daysCount <= MinDays) return dayPrice;
    const int d = std::min(daysCount, MaxDays);
    // Each day after the first costs one less: at a price of 10, 3 days within the limits come to
    // 10 + 2 * 9 = 28, a discount of 30 - 28 = 2.
    const int price = std::max(dayPrice, dayPrice + (d - 1) * (dayPrice - 1));
    discount = std::max(0, d * dayPrice - price);
    return price;
}

void WorkerService::ReadFields(AssetReader& read) {
    if (read.Has("brainProvider"))
        brainProvider = WorkerBrainProvider::FromJson(read.Fields().at("brainProvider"), read);
}

// Replaces the base tests, leaving out the one that refuses time-based services.
void WorkerService::Check(AssetReader& read) const {
    if (ServiceID.empty()) read.Problem("no ServiceID");
    if (Price < 0) read.Problem("a negative price");
    if (!brainProvider) read.Problem("a worker hire without a brainProvider");
}

}  // namespace game
