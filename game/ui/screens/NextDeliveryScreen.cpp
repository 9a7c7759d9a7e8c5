/*
 * Follows the order handed to UpdateNextDelivery and shows its time left and the price of having
 * it now. The first order opens the screen, and an empty queue starts a delayed hide.
 * UpdateRemainingTime also sets premiumVal, the amount that SpeedUpPremium later checks and
 * charges.
 */
#include "game/ui/screens/NextDeliveryScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/ads/RewardedType.h"
#include "game/core/Utils.h"
#include "game/flow/GameManager.h"
#include "game/save/CartEntry.h"
#include "game/store/orders/OrdersManager.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::NextDeliveryScreen)

void NextDeliveryScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("TimeLabel", TimeLabel)("DeliveryReady", DeliveryReady)("premiumPrice", premiumPrice)(
        "premiumSpeed", premiumSpeed)("advertSpeed", advertSpeed)("ToShift", ToShift);
}

namespace {
engine::ui::Button* ButtonOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::ui::Button>() : nullptr;
}
}  // namespace

void NextDeliveryScreen::Awake() {
    BaseUIScreen::Awake();
    // The token is kept because OnDestroy needs it to remove this handler.
    if (auto* b = ButtonOf(premiumSpeed)) premiumToken_ = b->onClick.Add([this] { SpeedUpPremium(); });
    if (auto* b = ButtonOf(advertSpeed)) advertToken_ = b->onClick.Add([this] { SpeedUpAdvert(); });
}

void NextDeliveryScreen::OnDestroy() {
    if (auto* b = ButtonOf(premiumSpeed)) b->onClick.Remove(premiumToken_);
    if (auto* b = ButtonOf(advertSpeed)) b->onClick.Remove(advertToken_);
}

void NextDeliveryScreen::Show() {
    BaseUIScreen::Show();
    PlayShopClip(UIClipType::NOTIFICATION);
}

void NextDeliveryScreen::UpdateNextDelivery(std::shared_ptr<CartEntry> order) {
    // Compares the pointers, so the buttons and the hide timer are touched on a change of order
    // and not at each update of the time.
    if (order != currentOrder) {
        if (order) {
            ShowSpeedUpButtons(true);
            // Passing from one order straight to the next leaves the screen as it is and plays no
            // second notification.
            if (!currentOrder) Show();
        } else {
            StartCoroutine(ScheduledHideWhenEmpty());
        }
        currentOrder = order;
    }
    if (order) UpdateRemainingTime(order->RemainingOrderTime());
}

engine::Routine NextDeliveryScreen::ScheduledHideWhenEmpty() {
    co_await engine::Wait{hideWhenEmptyDelay};
    // Tested after the wait, because UpdateNextDelivery clears currentOrder only after it has
    // started this routine.
    if (!currentOrder) Hide();
}

int NextDeliveryScreen::PremiumPrice(float secondsLeft) {
    if (secondsLeft < 0.01f) return 0;
    // 29 seconds cost floor(0.97) + 1 = 1, 30 seconds cost 2, and 400 seconds give 14, which the
    // clamp cuts to 10.
    const int price = static_cast<int>(std::floor(secondsLeft / secondsPerPremium)) + 1;
    return std::clamp(price, 0, maxPremiumPrice);
}

void NextDeliveryScreen::UpdateRemainingTime(float seconds) {
    if (TimeLabel)
        TimeLabel->SetText(LocalizationManager::GetLocalizedString("UI_NEXT_DELIVERY") + " " +
                           Utils::FormatTime(seconds));
    premiumVal = PremiumPrice(seconds);
    if (premiumPrice) premiumPrice->SetText("<sprite index=1> " + std::to_string(premiumVal));
}

void NextDeliveryScreen::ShowDeliveryReady() {
    // Zero seconds also bring premiumVal down to 0.
    UpdateRemainingTime(0.f);
    if (TimeLabel) {
        // Ends a punch still running on the label before the next begins, so that two do not work
        // on one scale.
        engine::tween::Kill(TimeLabel->transform(), true);
        engine::tween::DOPunchScale(TimeLabel->transform(), engine::Vec3{0.2f}, 0.7f, 5, 1.f);
    }
    engine::Log::Info("Showing delivery ready! {}", engine::Time::realtimeSinceStartup());
    // The buttons return when UpdateNextDelivery is given a different order.
    ShowSpeedUpButtons(false);
    if (DeliveryReady) DeliveryReady->Show();
    StartCoroutine(ScheduledHideReady());
}

engine::Routine NextDeliveryScreen::ScheduledHideReady() {
    co_await engine::Wait{readyViewTime};
    if (DeliveryReady) DeliveryReady->Hide();
}

void NextDeliveryScreen::ShowSpeedUpButtons(bool flag) {
    if (premiumSpeed) premiumSpeed->SetActive(flag);
    if (advertSpeed) advertSpeed->SetActive(flag);
}

void NextDeliveryScreen::SpeedUpPremium() {
    PlayShopClip(UIClipType::CLICK);
    GameManager* gm = GameManager::Instance();
    // Uses the price last shown, not one worked out at the press.
    if (!gm || !gm->HasEnoughPremium(premiumVal)) return;
    gm->DecreasePremium(premiumVal);
    if (OrdersManager* orders = OrdersManager::Instance()) orders->SpeedUpCurrentOrder();
}

void NextDeliveryScreen::SpeedUpAdvert() {
    PlayShopClip(UIClipType::CLICK);
    // Only asks for the video; the order itself is not touched here.
    if (GameManager* gm = GameManager::Instance()) gm->ShowRewarded(RewardedType::SPEED_UP_DEILIVERY, 0);
}

}  // namespace game
