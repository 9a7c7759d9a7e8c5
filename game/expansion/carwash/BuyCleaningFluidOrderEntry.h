#pragma once
// A delivery on the store's car-wash page: its name, description and price, and a buy
// button. One delivery runs at a time; none while the filler truck is under way, none
// into a full tank.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/shop/IUpdatable.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CleaningFluidOrderData;

class BuyCleaningFluidOrderEntry : public engine::Component, public IUpdatable {
    ENGINE_COMPONENT(BuyCleaningFluidOrderEntry)
public:
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Desc;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Button> buyButton;
    const CleaningFluidOrderData* orderData = nullptr;

    void Configure(engine::Fields& f) override;

    void Init(const IBuyable* buy) override;
    // The entry does not change once drawn.
    void UpdateState() override {}
    void UpdateAvailable() {}
    void Render();
    // True when the order was set and paid.
    bool OnBuyClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::EventToken localeToken_, buyToken_;
};

}  // namespace game
