#pragma once
// The licence of gym machines. The gym does not open in this game: the licence always
// reports locked and keeps no purchase; unlocking it goes to the gym's manager.
#include <string>

#include "game/catalogue/LicenseData.h"

namespace game {

class GymMachineLicenseData : public LicenseData {
public:
    bool IsUnlocked() const override { return false; }
    void SetUnlocked() const override {}
    void Unlock() const override;
    std::string GetName() const override { return "UI_EQUIPMENT_LICENSE"; }
};

}  // namespace game
