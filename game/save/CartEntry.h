#pragma once
// One line of the cart and of the delivery queue, and the saved form of a pending order.
// The save keeps the product's kind and id; the catalogue asset is found again with
// SetProduct after loading.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/save/ProductType.h"

namespace game {

class GeneralProduct;

class CartEntry {
public:
    static constexpr std::string_view SaveTypeName = "CartEntry";
    // The most boxes one line of the cart can hold: a delivery spawns every box at once.
    static constexpr int MaxAmount = 99;

    // The form the save reads into.
    CartEntry() = default;
    CartEntry(const GeneralProduct* product, int amount);

    int Amount() const { return amount; }
    game::ProductType ProductType() const { return productType; }
    int ProductId() const { return productId; }
    const GeneralProduct* Product() const { return product; }
    float RemainingOrderTime() const { return remainingOrderTime; }

    // Box price times the number of boxes; 0 while the product is unknown.
    float GetPrice() const;
    void Increase(int am) { amount += am; }
    void SetOrderTime(float time) { remainingOrderTime = time; }
    // True once the time has run out.
    bool DecreaseTime(float time);
    // Looks the saved kind and id up in the catalogue; an unknown id leaves no product.
    void SetProduct();

    // The saved fields only.
    bool operator==(const CartEntry& o) const {
        return productType == o.productType && productId == o.productId && remainingOrderTime == o.remainingOrderTime &&
               amount == o.amount;
    }

private:
    friend void from_json(const nlohmann::json& j, CartEntry& r);

    const GeneralProduct* product = nullptr;
    game::ProductType productType = game::ProductType::StoreProduct;
    int productId = 0;
    float remainingOrderTime = 0.f;
    int amount = 0;
};

void to_json(nlohmann::json& j, const CartEntry& r);
void from_json(const nlohmann::json& j, CartEntry& r);

}  // namespace game
