/*
 * Stores the wash's price as any product's, then tells the bays.
 */
#include "game/expansion/carwash/WashingData.h"

namespace game {

void WashingData::SetMyStorePrice(float value) const {
    // Stored first, because the bays read MyStorePrice while the event runs.
    ProductData::SetMyStorePrice(value);
    PriceChanged.Raise();
}

}  // namespace game
