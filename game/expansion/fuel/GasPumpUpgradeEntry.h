#pragma once
// A pump upgrade on the store's pump-upgrades page: its name, description and price, the
// store level, licences and upgrades it needs (each green when met, red when not), and a
// buy button swapped for an owned mark once bought.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/shop/IUpdatable.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class FuelType;
class GasPumpUpgrade;

class GasPumpUpgradeEntry : public engine::Component, public IUpdatable {
    ENGINE_COMPONENT(GasPumpUpgradeEntry)
public:
    engine::Ref<engine::ui::Text> Name;
    std::vector<engine::Ref<engine::ui::Text>> Desc;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Text> RequiredLicense;
    engine::Ref<engine::ui::Text> RequiredStoreLevel;
    engine::Ref<engine::ui::Text> RequiredGasPumpUpgrade;
    engine::Color goodColor{0.0053f, 0.6792f, 0.f, 1.f};
    engine::Color badColor{1.f, 0.0896f, 0.0896f, 1.f};
    engine::Ref<engine::GameObject> ownedLicenseGroup;
    engine::Ref<engine::GameObject> notOwnedLicenseGroup;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> ownedLabel;
    const GasPumpUpgrade* gasPumpUpgrade = nullptr;

    void Configure(engine::Fields& f) override;

    void Init(const IBuyable* buy) override;
    void UpdateState() override { UpdateAvailable(); }
    void Render();
    void Render(const FuelType*) { Render(); }
    void UpdateData();
    void UpdateAvailable();
    // True when the upgrade was unlocked and paid.
    bool OnBuyClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RenderFuel(const FuelType* fuel) { Render(fuel); }
    engine::EventToken localeToken_, buyToken_;
};

}  // namespace game
