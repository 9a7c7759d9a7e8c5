/*
 * Reads the day's two times and checks their order.
 */
#include "game/catalogue/GameDataSO.h"

#include "game/catalogue/AssetReader.h"

namespace game {

void GameDataSO::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader read(fields, "game data", problems);
    read("_dayStartTime", _dayStartTime)("_dayEndTime", _dayEndTime);
    // Equal times are reported too, and the values read are kept either way.
    if (_dayEndTime <= _dayStartTime) read.Problem("the day must end after it starts");
}

}  // namespace game
