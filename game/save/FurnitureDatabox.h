#pragma once
// Placed furniture in the save: the common part of every piece, the cupboard with its
// shelf contents, and the decoration.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace game {

struct FurnitureDatabox {
    static constexpr std::string_view SaveTypeName = "FurnitureDatabox";
    int FurnitureIndex = 0;   // the slot the save handed out
    int FurnitureTypeId = 0;  // product id of the piece's FurnitureData
    engine::Vec3 FurniturePosition{0.f};
    engine::Vec3 FurnitureRotation{0.f};  // Euler degrees

    FurnitureDatabox() = default;
    bool operator==(const FurnitureDatabox&) const = default;

protected:
    FurnitureDatabox(int index, int typeId, engine::Vec3 pos, engine::Vec3 euler)
        : FurnitureIndex(index), FurnitureTypeId(typeId), FurniturePosition(pos), FurnitureRotation(euler) {}
};

struct ShelfDatabox : FurnitureDatabox {
    static constexpr std::string_view SaveTypeName = "ShelfDatabox";

    struct ShelfProduct {
        int productDataId;
        int productCount;
        int shelfIndex;

        ShelfProduct(int id, int count, int shInd) : productDataId(id), productCount(count), shelfIndex(shInd) {}
        bool operator==(const ShelfProduct&) const = default;
    };

    std::vector<ShelfProduct> Products;

    ShelfDatabox() = default;
    ShelfDatabox(int furnitureIndex, int productDataId, engine::Vec3 pos, engine::Vec3 eulerAngles)
        : FurnitureDatabox(furnitureIndex, productDataId, pos, eulerAngles) {}

    void AddProduct(int id, int count, int shelfInd) { Products.emplace_back(id, count, shelfInd); }

    // The development panel's "add": takes the three entry texts and adds a shelf line
    // only when all three are whole numbers. Returns whether it added one.
    bool EditorAdd(std::string productIdText, std::string countText, std::string shelfIndexText);

    // The game state only; the panel's entry texts do not take part.
    bool operator==(const ShelfDatabox& o) const {
        return static_cast<const FurnitureDatabox&>(*this) == o && Products == o.Products;
    }

private:
    std::string pid = "0";
    std::string pcount = "0";
    std::string shInd = "0";
};

struct DecorationDatabox : FurnitureDatabox {
    static constexpr std::string_view SaveTypeName = "DecorationDatabox";

    DecorationDatabox() = default;
    // The piece as it stands: its slot, its FurnitureData's product id and its transform.
    DecorationDatabox(int slotId, int furnitureTypeId, engine::Vec3 position, engine::Vec3 eulerAngles)
        : FurnitureDatabox(slotId, furnitureTypeId, position, eulerAngles) {}

    bool operator==(const DecorationDatabox&) const = default;
};

void to_json(nlohmann::json& j, const FurnitureDatabox& r);
void from_json(const nlohmann::json& j, FurnitureDatabox& r);
void to_json(nlohmann::json& j, const ShelfDatabox& r);
void from_json(const nlohmann::json& j, ShelfDatabox& r);
void to_json(nlohmann::json& j, const DecorationDatabox& r);
void from_json(const nlohmann::json& j, DecorationDatabox& r);

}  // namespace game

namespace nlohmann {
// A shelf line has no empty form, so it is read by value.
template <>
struct adl_serializer<game::ShelfDatabox::ShelfProduct> {
    static game::ShelfDatabox::ShelfProduct from_json(const json& j);
    static void to_json(json& j, const game::ShelfDatabox::ShelfProduct& p);
};
}  // namespace nlohmann
