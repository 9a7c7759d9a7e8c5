#pragma once

namespace game {

// What a delivery box or an order line holds.
enum class ProductType { StoreProduct = 0, Furniture = 1 };

}  // namespace game
