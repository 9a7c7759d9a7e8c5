/*
 * Adds offer ranges and an upgrade bonus to the product fields, and hands out the range for an
 * offer type. Ranges are checked while loading, so one read from the asset has its minimum below
 * its maximum.
 */
#include "game/catalogue/VehicleProductData.h"

#include <stdexcept>

#include "game/catalogue/AssetReader.h"

namespace game {
namespace {
void ReadRange(AssetReader& read, std::string_view name, glm::ivec2& range) {
    // A missing field keeps the range it had and is not reported here.
    if (!read.Has(name)) return;
    const auto& j = read.Fields().at(std::string(name));
    // Rejected before the assignment, so a malformed field leaves the old range whole.
    if (!(j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer())) {
        read.Problem(std::string(name) + ": expected [min, max] whole numbers");
        return;
    }
    range = {j[0].get<int>(), j[1].get<int>()};
    if (range.x < range.y) return;
    // An empty range has nothing to draw from: every offer of the class is its minimum.
    read.Problem(std::string(name) + ": the minimum " + std::to_string(range.x) + " is not below the maximum " +
                 std::to_string(range.y) + "; offers use the minimum");
    // Both [500, 500] and [500, 300] become 500 to 501, and with the maximum exclusive only 500
    // can be drawn.
    range.y = range.x + 1;
}
}  // namespace

void VehicleProductData::ReadFields(AssetReader& read) {
    ProductData::ReadFields(read);
    ReadRange(read, "BadOfferMinMax", BadOfferMinMax);
    ReadRange(read, "NormalOfferMinMax", NormalOfferMinMax);
    ReadRange(read, "GoodOfferMinMax", GoodOfferMinMax);
    read("UpgradeOfferPercentBonus", UpgradeOfferPercentBonus);
}

glm::ivec2 VehicleProductData::GetMinMaxForOfferType(OfferTypes offerType) const {
    switch (offerType) {
        case OfferTypes::Bad: return BadOfferMinMax;
        case OfferTypes::Normal: return NormalOfferMinMax;
        case OfferTypes::Good: return GoodOfferMinMax;
    }
    // Reached only by a number cast to OfferTypes that matches none of its names.
    throw std::out_of_range("offerType");
}

}  // namespace game
