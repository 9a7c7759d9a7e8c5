#pragma once
// A kind of gym machine. Customers who come to train wish for kinds, not for particular
// machines; the kind carries nothing but its identity, so two assets are two kinds.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class GymMachineTypeData {
public:
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    const std::string& AssetName() const { return assetName; }

private:
    std::string assetName;
};

}  // namespace game
