#pragma once
// A delivery on the store's fuel-supplies page: its name, description, price and the
// licence it needs, with a buy button shown once that licence is owned. One delivery
// runs at a time, and none while a tanker of its fuel is under way.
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

class FuelOrderData;

class BuyFuelOrderEntry : public engine::Component, public IUpdatable {
    ENGINE_COMPONENT(BuyFuelOrderEntry)
public:
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Desc;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Text> RequiredLicense;
    engine::Ref<engine::GameObject> ownedLicenseGroup;
    engine::Ref<engine::GameObject> notOwnedLicenseGroup;
    engine::Ref<engine::ui::Button> buyButton;
    const FuelOrderData* fuelOrderData = nullptr;

    void Configure(engine::Fields& f) override;

    void Init(const IBuyable* buy) override;
    void UpdateState() override { UpdateAvailable(); }
    void UpdateData();
    void UpdateAvailable();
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
