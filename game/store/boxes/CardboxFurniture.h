#pragma once
// A box holding one piece of furniture (or, saved after its piece came out, nothing).
// Opened, it gives up its piece: the box leaves the hands, sinks and shrinks, and the
// piece is put in front of the player to be placed.
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/store/boxes/CardboxGeneral.h"

namespace game {

class FurnitureData;

class CardboxFurniture : public CardboxGeneral {
    ENGINE_COMPONENT(CardboxFurniture)
public:
    static constexpr float spawnDelay = 0.1f;

    const FurnitureData* currentFurnitureData = nullptr;
    bool hasFurniture = true;

    bool IsCardboxFurniture() const override { return true; }
    std::optional<std::string> GetInfo(InteractionSystem* context) override;
    void Init(const GeneralProduct* prod, int number) override;
    game::ProductType GetProductType() const override { return game::ProductType::Furniture; }
    const GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override { return hasFurniture ? 1 : 0; }
    // Once the piece is on its way out, opening again (after a close) changes nothing:
    // one box gives one piece.
    void Open() override;
    bool HasProducts() const override { return hasFurniture; }
    bool IsSpawnScheduled() const { return spawnScheduled; }

private:
    engine::Routine ScheduledSpawnFurniture(float t);
    bool spawnScheduled = false;
};

}  // namespace game
