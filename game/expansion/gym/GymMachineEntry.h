#pragma once
// A card of a gym machine for the store's grid: the base card with the machine's producer,
// and, while its licence is not bought, that licence's number over the card. No store
// view shows gym machines in this game.
#include "engine/core/Object.h"
#include "game/ui/shop/BaseProductEntry.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class GymMachineData;

class GymMachineEntry : public BaseProductEntry {
    ENGINE_COMPONENT(GymMachineEntry)
public:
    engine::Ref<engine::ui::Text> ProductProducer;
    engine::Ref<engine::GameObject> LockedView;
    engine::Ref<engine::ui::Text> LockedInfo;

    void Configure(engine::Fields& f) override;
    void ShowLocked(bool flag) override;
    void UpdateCurrentProductData() override;

private:
    // The card's asset; another kind is a content slip, logged, and none.
    const GymMachineData* Machine() const;
};

}  // namespace game
