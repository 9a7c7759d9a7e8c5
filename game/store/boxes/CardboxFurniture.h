#pragma once
// A box holding one piece of furniture (or, saved after its piece came out, nothing).
#include "game/store/boxes/CardboxGeneral.h"

namespace game {

class FurnitureData;

class CardboxFurniture : public CardboxGeneral {
    ENGINE_COMPONENT(CardboxFurniture)
public:
    const FurnitureData* currentFurnitureData = nullptr;
    bool hasFurniture = true;

    bool IsCardboxFurniture() const override { return true; }
    void Init(const GeneralProduct* prod, int number) override;
    game::ProductType GetProductType() const override { return game::ProductType::Furniture; }
    const GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override { return hasFurniture ? 1 : 0; }
    bool HasProducts() const override { return hasFurniture; }
};

}  // namespace game
