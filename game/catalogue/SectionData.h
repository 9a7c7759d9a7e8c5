#pragma once
// One store enlargement the player can buy. Sections are bought in order: section n is
// owned once n + 1 enlargements are bought.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/catalogue/IBuyable.h"

namespace game {

class SectionData : public IBuyable {
public:
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    int SectionId() const { return sectionId; }
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    float Price() const { return price; }

    bool IsUnlocked() const;
    bool HasEnoughSection() const;
    bool HasEnoughLevel() const;
    // An owned section is not for sale again: each purchase would add an enlargement.
    bool IsAvailable() const { return !IsUnlocked() && HasEnoughLevel() && HasEnoughSection(); }

    float GetPrice() const override { return price; }
    // Already localized: "Section 1" for section 0.
    std::string GetName() const override;

    const std::string& AssetName() const { return assetName; }

private:
    std::string assetName;
    int sectionId = 0;
    float price = 750.f;
    int requiredStoreLevel = 5;
};

}  // namespace game
