#pragma once
// The pop-up of the running order: the time left of the first order in the queue, and
// two ways to have it now, premium currency (one unit per started 30 seconds, at most
// 10) or a rewarded video. It flashes a ready view when an order arrives, and goes 2.5 s
// after the queue empties unless a new order comes first.
#include <memory>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class Text;
class View;
}  // namespace engine::ui

namespace game {

class CartEntry;

class NextDeliveryScreen : public BaseUIScreen {
    ENGINE_COMPONENT(NextDeliveryScreen)
public:
    static constexpr float secondsPerPremium = 30.f;
    static constexpr int maxPremiumPrice = 10;
    static constexpr float hideWhenEmptyDelay = 2.5f;
    static constexpr float readyViewTime = 3.f;

    engine::Ref<engine::ui::Text> TimeLabel;
    std::shared_ptr<CartEntry> currentOrder;
    engine::Ref<engine::ui::View> DeliveryReady;
    int premiumVal = 0;
    engine::Ref<engine::ui::Text> premiumPrice;
    engine::Ref<engine::GameObject> premiumSpeed;
    engine::Ref<engine::GameObject> advertSpeed;
    engine::Ref<engine::ui::RectTransform> ToShift;

    void Configure(engine::Fields& f) override;

    void Show() override;
    void UpdateNextDelivery(std::shared_ptr<CartEntry> order);
    void UpdateRemainingTime(float seconds);
    void ShowDeliveryReady();
    void SpeedUpPremium();
    void SpeedUpAdvert();

    // The premium price of having an order with this much time left now.
    static int PremiumPrice(float secondsLeft);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowSpeedUpButtons(bool flag);
    engine::Routine ScheduledHideWhenEmpty();
    engine::Routine ScheduledHideReady();
    engine::EventToken premiumToken_, advertToken_;
};

}  // namespace game
