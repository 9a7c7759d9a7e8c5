#pragma once
// A kind of goods; gives every product of its kind the name key.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class ProductClassData {
public:
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    const std::string& ProductClassName() const { return productClassName; }
    const std::string& AssetName() const { return assetName; }

    // Tool operation: "Canned_Soup" gives "PRODUCTS_CANNED_SOUP".
    void SetProductClassNameFromObjectName();

private:
    std::string assetName;
    std::string productClassName = "Cereal";
};

}  // namespace game
