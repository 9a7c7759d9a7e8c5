/*
 * Pairs a product's id with its count in a record that compares by value and converts to and from
 * JSON.
 */
#pragma once
// Units of one product kept in the warehouse.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct WarehouseProductDatabox {
    static constexpr std::string_view SaveTypeName = "WarehouseProductDatabox";
    int ProductId = 0;
    int ProductCount = 0;

    // Has to be declared because the other constructor suppresses the implicit one, and from_json
    // builds an empty record.
    WarehouseProductDatabox() = default;
    WarehouseProductDatabox(int productId, int productCount) : ProductId(productId), ProductCount(productCount) {}

    bool operator==(const WarehouseProductDatabox&) const = default;
};

void to_json(nlohmann::json& j, const WarehouseProductDatabox& r);
void from_json(const nlohmann::json& j, WarehouseProductDatabox& r);

}  // namespace game
