#pragma once
// A licence that allows a set of fuel deliveries (its listed products). The fuel station
// does not open in this game, so the licence keeps no bought state: it reports locked,
// and buying it hands it to the fuel supply, which finds nothing to switch on.
#include "game/catalogue/LicenseData.h"

namespace game {

class FuelSupplyLicenseData : public LicenseData {
public:
    // The name key; callers look the text up.
    std::string GetName() const override { return "UI_FUEL_SUPPLY_LICENSE"; }
    bool IsUnlocked() const override { return false; }
    void SetUnlocked() const override {}
    // Hands the licence to the fuel supply (nothing without one).
    void Unlock() const override;
};

}  // namespace game
