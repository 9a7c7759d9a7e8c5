#pragma once
#include "game/store/furniture/Furniture.h"

namespace game {

// A placed decoration; it keeps its own record in the save.
class DecorationFurniture : public Furniture {
    ENGINE_COMPONENT(DecorationFurniture)
public:
    void SaveData(bool force) override;
};

}  // namespace game
