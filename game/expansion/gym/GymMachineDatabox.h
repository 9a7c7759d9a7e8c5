#pragma once
// What a save of a placed gym machine would hold: the piece and its two wear counters.
// Placed machines are not saved in this game, so nothing writes or reads this record.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/save/FurnitureDatabox.h"

namespace game {

struct GymMachineDatabox : FurnitureDatabox {
    static constexpr std::string_view SaveTypeName = "GymMachineDatabox";

    int UsesCountToBroke = 14;
    int UsesCountToDirty = 7;
    // Entry texts of the development panel, as the shelf record has them; nothing reads them.
    std::string pid = "0";
    std::string pcount = "0";
    std::string shInd = "0";

    GymMachineDatabox() = default;
    GymMachineDatabox(int furnitureIndex, int productId, engine::Vec3 position, engine::Vec3 eulerAngles,
                      int usesToBroke, int usesToDirty)
        : FurnitureDatabox(furnitureIndex, productId, position, eulerAngles),
          UsesCountToBroke(usesToBroke),
          UsesCountToDirty(usesToDirty) {}
};

}  // namespace game
