/*
 * Plain data for one saved box, built by DataSaver::SaveCardboxes from a live box and turned to
 * and from JSON by the two free functions.
 */
#pragma once
// One delivery box lying in the world.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/save/ProductType.h"

namespace game {

struct CardboxDatabox {
    static constexpr std::string_view SaveTypeName = "CardboxDatabox";
    // The member has the same name as its type, so the type must be written with its namespace.
    game::ProductType ProductType = game::ProductType::StoreProduct;
    int ProductTypeId = 0;
    int ProductsNumber = 0;
    engine::Vec3 Position{0.f};
    engine::Vec3 Rotation{0.f};  // Euler degrees

    // Needed beside the other constructor, since from_json starts from an empty record.
    CardboxDatabox() = default;
    CardboxDatabox(game::ProductType type, int productId, int number, engine::Vec3 pos, engine::Vec3 euler)
        : ProductType(type), ProductTypeId(productId), ProductsNumber(number), Position(pos), Rotation(euler) {}

    bool operator==(const CardboxDatabox&) const = default;
};

void to_json(nlohmann::json& j, const CardboxDatabox& r);
void from_json(const nlohmann::json& j, CardboxDatabox& r);

}  // namespace game
