/*
 * Fills a gym machine type from its JSON fields, of which it reads the name alone.
 */
#include "game/expansion/gym/GymMachineTypeData.h"

#include "game/catalogue/AssetReader.h"

namespace game {

void GymMachineTypeData::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader read(fields, "gym machine type", problems);
    read("name", assetName);
}

}  // namespace game
