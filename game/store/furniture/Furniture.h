#pragma once
// A piece the player buys and places: its catalogue entry and the slot it holds in the
// save (-1 until it is first saved).
#include "game/flow/ISavable.h"
#include "game/interaction/GrabbedObject.h"

namespace game {

class FurnitureData;

class Furniture : public GrabbedObject, public ISavable {
    ENGINE_COMPONENT(Furniture)
public:
    const FurnitureData* furnitureData = nullptr;
    int furnitureId = -1;
    bool blockMoving = false;

    // "furnitureData" names the catalogue entry by its product id.
    void Configure(engine::Fields& f) override;
    bool IsFurniture() const override { return true; }
    void SaveData(bool /*force*/) override {}
};

}  // namespace game
