#pragma once
// The buy buttons of the fuel station and the car wash: the click sound, then the
// refusals in their order (a refused purchase plays nothing more and takes nothing), the
// money, the purchase, and the price taken (with the completed sound) only once the
// purchase took: an order that was not set, or an item that stayed locked, costs nothing
// and can be tried again.
#include <functional>
#include <initializer_list>

namespace game {

bool BuySupply(float price, std::initializer_list<std::function<bool()>> refusals,
               const std::function<void()>& purchase, const std::function<bool()>& took);

}  // namespace game
