#pragma once
// A box of goods: up to one unit per spot, hidden while the lid is closed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/store/boxes/CardboxGeneral.h"

namespace game {

class ProductData;
class ShopProduct;

class Cardbox : public CardboxGeneral {
    ENGINE_COMPONENT(Cardbox)
public:
    // Seconds after closing until the units vanish with the lid.
    static constexpr float hideUnitsDelay = 0.5f;

    std::vector<engine::Ref<ShopProduct>> products;
    const ProductData* prod = nullptr;
    bool productUseSpotRotation = false;

    void Configure(engine::Fields& f) override;

    std::optional<std::string> GetInfo(InteractionSystem* context) override;
    // PLACE first while open with units in front of a shelf.
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;
    // Why the shelf refuses the next unit, in the order the player needs to hear it;
    // none when it takes it.
    std::optional<std::string> GetCanPlaceInfo(Shelf* shelf) override;
    // The jump of a unit placed from a box held at this world height.
    static float PlaceJumpHeight(float boxHeight, float shelfJumpHeight);

    // Fills at most one unit per spot, so a box never holds more than it has spots.
    void Init(const GeneralProduct* pr, int number) override;
    const GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override;
    bool HasProducts() const override { return GetProductsNumber() > 0; }
    void Open() override;
    void Close() override;

    bool CanMoveToWarehouse() const;
    int GetSpotsNumber() const { return static_cast<int>(spots.size()); }
    // One new unit at the first free spot, visible (a unit taken back from a shelf).
    void AddProductInstant(const ProductData* shopProductProductData);
    // The first unit jumps onto the shelf's next spot. The box list is saved with the
    // shelf's record, so a save between the two can never count the unit twice.
    void PlaceItem(Shelf* shelf) override;

protected:
    // A unit that followed the view out of its box stops following.
    static void RemoveFollower(ShopProduct* unit);

private:
    void ShowUnits(bool visible);
    ShopProduct* FirstUnit() const;
    engine::Routine ScheduledHideUnits();
    engine::RoutineHandle openCloseRoutine = 0;
};

}  // namespace game
