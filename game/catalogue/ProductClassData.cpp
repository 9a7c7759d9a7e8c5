#include "game/catalogue/ProductClassData.h"

#include <cctype>

#include "game/catalogue/AssetReader.h"

namespace game {

void ProductClassData::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader read(fields, "product class", problems);
    read("name", assetName);
    AssetReader named(fields, assetName, problems);
    named("productClassName", productClassName);
}

void ProductClassData::SetProductClassNameFromObjectName() {
    std::string upper;
    for (const char c : assetName) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Splitting at every "_" and joining the parts with "_" again leaves the text as is.
    productClassName = "PRODUCTS_" + upper;
}

}  // namespace game
