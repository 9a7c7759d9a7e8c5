#pragma once
// A licence of one kind bought; optionally passed once every licence of that kind is owned.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {
class ProductLicenseData;

class BuyConcreteLicenseObjective : public PlayerObjective {
    ENGINE_COMPONENT(BuyConcreteLicenseObjective)
public:
    enum class LicenseTypes { Products = 0, Vehicles = 1 };
    LicenseTypes allowedType = LicenseTypes::Products;
    bool completeIfOwnAll = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    std::string ContentError() const override;
private:
    void OnNewLicenseBought(const ProductLicenseData* license);
};

}  // namespace game
