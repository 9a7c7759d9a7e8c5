#pragma once
// The maker of a product; its name is shown as plain text, never translated.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class ProductProducerData {
public:
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    const std::string& ProductProducerName() const { return productProducerName; }
    const std::string& AssetName() const { return assetName; }

    // Tool operation: the producer's name is the asset's own name.
    void GetProductProducerNameFromName() { productProducerName = assetName; }

private:
    std::string assetName;
    std::string productProducerName = "Chokipik";
};

}  // namespace game
