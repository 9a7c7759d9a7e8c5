#pragma once
// The licence of goods (and, through their storage type, of the furniture that holds
// them). Its unlocked state is the save's licence list.
#include <functional>

#include "game/catalogue/LicenseData.h"

namespace game {

class ProductLicenseData : public LicenseData {
public:
    using UnlockHandler = std::function<void(const ProductLicenseData&)>;

    bool IsUnlocked() const override;
    void SetUnlocked() const override;
    // Hands the licence to the product catalogue, which stores it, refreshes its screens
    // and announces it. Without a product catalogue only the storing is done.
    void Unlock() const override;

    // The product catalogue installs itself here; an empty handler removes it.
    static void SetUnlockHandler(UnlockHandler handler);
};

}  // namespace game
