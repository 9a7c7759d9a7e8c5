/*
 * Converts the furniture records to and from JSON and turns the development panel's text entries
 * into shelf lines. Writing builds an object from the common fields and, for a cupboard, its
 * product list. Reading resets the record first and then fills in what the JSON holds, so nothing
 * of the record's former contents survives. Shelf lines go through the adl_serializer
 * specialisation at the end, which builds each one by value.
 */
#include "game/save/FurnitureDatabox.h"

#include <charconv>

#include "game/save/RecordJson.h"

namespace game {
namespace {
// Only text consumed to its last character counts: "12" and "+12" pass, while "12a", " 12" and a
// number too large for int fail. from_chars accepts no leading plus, hence the skip.
bool ParseWholeNumber(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

void WriteBase(nlohmann::json& j, const FurnitureDatabox& r) {
    j["FurnitureIndex"] = r.FurnitureIndex;
    j["FurnitureTypeId"] = r.FurnitureTypeId;
    j["FurniturePosition"] = r.FurniturePosition;
    j["FurnitureRotation"] = r.FurnitureRotation;
}
void ReadBase(const nlohmann::json& j, FurnitureDatabox& r) {
    record_json::Read(j, "FurnitureIndex", r.FurnitureIndex);
    record_json::Read(j, "FurnitureTypeId", r.FurnitureTypeId);
    record_json::Read(j, "FurniturePosition", r.FurniturePosition);
    record_json::Read(j, "FurnitureRotation", r.FurnitureRotation);
}
}  // namespace

bool ShelfDatabox::EditorAdd(std::string productIdText, std::string countText, std::string shelfIndexText) {
    // The three texts are kept even when the entry is then rejected; only Products stays
    // unchanged.
    pid = std::move(productIdText);
    pcount = std::move(countText);
    shInd = std::move(shelfIndexText);
    int id = 0, count = 0, shelf = 0;
    if (!ParseWholeNumber(pid, id) || !ParseWholeNumber(pcount, count) || !ParseWholeNumber(shInd, shelf)) return false;
    AddProduct(id, count, shelf);
    return true;
}

void to_json(nlohmann::json& j, const FurnitureDatabox& r) {
    j = nlohmann::json::object();
    WriteBase(j, r);
}
void from_json(const nlohmann::json& j, FurnitureDatabox& r) {
    r = FurnitureDatabox{};
    ReadBase(j, r);
}

void to_json(nlohmann::json& j, const ShelfDatabox& r) {
    j = nlohmann::json::object();
    WriteBase(j, r);
    j["Products"] = r.Products;
}
void from_json(const nlohmann::json& j, ShelfDatabox& r) {
    r = ShelfDatabox{};
    ReadBase(j, r);
    // The list is read as a whole: when the value is not an array, Products stays empty.
    record_json::Read(j, "Products", r.Products);
}

void to_json(nlohmann::json& j, const DecorationDatabox& r) {
    j = nlohmann::json::object();
    WriteBase(j, r);
}
void from_json(const nlohmann::json& j, DecorationDatabox& r) {
    r = DecorationDatabox{};
    ReadBase(j, r);
}

}  // namespace game

namespace nlohmann {
game::ShelfDatabox::ShelfProduct adl_serializer<game::ShelfDatabox::ShelfProduct>::from_json(const json& j) {
    // A field the line lacks stays 0.
    game::ShelfDatabox::ShelfProduct p(0, 0, 0);
    game::record_json::Read(j, "productDataId", p.productDataId);
    game::record_json::Read(j, "productCount", p.productCount);
    game::record_json::Read(j, "shelfIndex", p.shelfIndex);
    return p;
}
void adl_serializer<game::ShelfDatabox::ShelfProduct>::to_json(json& j, const game::ShelfDatabox::ShelfProduct& p) {
    j = {{"productDataId", p.productDataId}, {"productCount", p.productCount}, {"shelfIndex", p.shelfIndex}};
}
}  // namespace nlohmann
