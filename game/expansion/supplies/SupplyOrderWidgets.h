#pragma once
// The widgets every order page of the fuel station and the car wash carries, one class
// each, bound to its supply's order manager by the page's own widget kind:
// - the speed-up panel: its two buttons (a rewarded video, or premium at one unit per
//   started 30 s) are shown only while an order counts down;
// - the next-delivery line: the time left, the supplier on the way, or no delivery;
// - a tank row: the name, "amount/capacity unit" and a bar.
// The panel and the line poll twice a second besides redrawing on the order notices.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class GeneralProduct;
class ProgressBar;
class SupplyOrders;

class SupplyOrderStatus : public engine::Component {
public:
    static constexpr float redrawInterval = 0.5f;

    engine::Ref<engine::GameObject> speedUpButtonsGroup;
    engine::Ref<engine::ui::Text> premiumPrice;
    engine::Ref<engine::ui::Button> speedUpAdsButton;
    engine::Ref<engine::ui::Button> speedUpPremiumButton;
    // The order last drawn.
    const GeneralProduct* orderData = nullptr;
    int premiumVal = 0;
    float timer = 0;

    void Configure(engine::Fields& f) override;

    void Render();
    void UpdatePremiumVal();
    void OnSpeedUpAdsClick();
    void OnSpeedUpPremiumClick();

protected:
    // The order manager of the page's supply; none while its scene has none.
    virtual SupplyOrders* Orders() const = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ScheduledFirstRender();
    engine::EventToken adsToken_, premiumToken_;
};

class SupplyOrderTimeElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    float timer = 0;

    void Configure(engine::Fields& f) override;
    void Render();

protected:
    virtual SupplyOrders* Orders() const = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::EventToken localeToken_;
};

class SupplyTankRow : public engine::Component {
public:
    engine::Ref<engine::ui::Text> nameLabel;
    engine::Ref<engine::ui::Text> statusLabel;
    engine::Ref<ProgressBar> statusProgressBar;

    void Configure(engine::Fields& f) override;
    virtual void Render() = 0;

    // "12.5/500 L".
    static std::string StatusText(float amount, float capacity, const std::string& unit);

protected:
    void Draw(const std::string& name, float amount, float capacity, const std::string& unit);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken localeToken_;
};

}  // namespace game
