/*
 * Loads a producer in two passes, because the second reader is built with the asset name that the
 * first one reads.
 */
#include "game/catalogue/ProductProducerData.h"

#include "game/catalogue/AssetReader.h"

namespace game {

void ProductProducerData::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader read(fields, "product producer", problems);
    read("name", assetName);
    AssetReader named(fields, assetName, problems);
    named("productProducerName", productProducerName);
}

}  // namespace game
