/*
 * Reads a training type from JSON in two passes: the name first, so that the second reader can be
 * labelled with it.
 */
#include "game/expansion/gym/GymMachineTrainingTypeData.h"

#include "game/catalogue/AssetReader.h"

namespace game {

void GymMachineTrainingTypeData::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader read(fields, "gym training type", problems);
    read("name", assetName);
    AssetReader named(fields, assetName, problems);
    named("npcAnimationIndex", npcAnimationIndex)("trainingTime", trainingTime);
}

}  // namespace game
