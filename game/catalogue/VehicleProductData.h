#pragma once
// A vehicle sold on a vehicle spot, with the money ranges of a buyer's offers.
#include <glm/vec2.hpp>

#include "game/catalogue/ProductData.h"

namespace game {

enum class OfferTypes { Bad = 0, Normal = 1, Good = 2 };

class VehicleProductData : public ProductData {
public:
    // Whole money, from x inclusive to y exclusive.
    glm::ivec2 BadOfferMinMax{0, 0};
    glm::ivec2 NormalOfferMinMax{0, 0};
    glm::ivec2 GoodOfferMinMax{0, 0};
    int UpgradeOfferPercentBonus = 10;

    // Throws std::out_of_range naming "offerType" for a value outside the enumeration.
    glm::ivec2 GetMinMaxForOfferType(OfferTypes offerType) const;

protected:
    void ReadFields(AssetReader& read) override;
};

}  // namespace game
