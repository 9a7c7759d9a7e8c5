/*
 * Draws a supply's running order and its tanks from whatever SupplyOrders the subclass returns
 * from Orders(), which may be null and is asked for afresh on each use. The speed-up panel and the
 * time line redraw on the order notices and on a half-second timer; the tank row redraws here only
 * when the language changes. Clicks on the panel go to GameManager for the video or the premium,
 * and a premium speed-up then ends the countdown.
 */
#include "game/expansion/supplies/SupplyOrderWidgets.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/expansion/supplies/SupplyFormat.h"
#include "game/expansion/supplies/SupplyOrders.h"
#include "game/flow/GameManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

// ---- speed-up panel ---------------------------------------------------------------------------------

void SupplyOrderStatus::Configure(engine::Fields& f) {
    f("speedUpButtonsGroup", speedUpButtonsGroup)("premiumPrice", premiumPrice)("speedUpAdsButton", speedUpAdsButton)(
        "speedUpPremiumButton", speedUpPremiumButton);
}

// PostInitialized may be raised before or after the first scheduled render; Render copes with
// either, since it reads everything anew.
void SupplyOrderStatus::Awake() {
    GameManager::PostInitialized.Add(this, &SupplyOrderStatus::Render);
    if (speedUpAdsButton) adsToken_ = speedUpAdsButton->onClick.Add([this] { OnSpeedUpAdsClick(); });
    if (speedUpPremiumButton) premiumToken_ = speedUpPremiumButton->onClick.Add([this] { OnSpeedUpPremiumClick(); });
}

// Takes back each subscription made in Awake and ScheduledFirstRender, as the events can outlive
// this panel and would call into a destroyed one.
void SupplyOrderStatus::OnDestroy() {
    GameManager::PostInitialized.Remove(this, &SupplyOrderStatus::Render);
    if (SupplyOrders* orders = Orders()) {
        orders->OnOrderStarted.Remove(this, &SupplyOrderStatus::Render);
        orders->OnOrderEnded.Remove(this, &SupplyOrderStatus::Render);
    }
    if (speedUpAdsButton) speedUpAdsButton->onClick.Remove(adsToken_);
    if (speedUpPremiumButton) speedUpPremiumButton->onClick.Remove(premiumToken_);
}

void SupplyOrderStatus::Start() {
    timer = 0;
    StartCoroutine(ScheduledFirstRender());
}

// One frame late, so the order manager of the scene is there whatever the creation order.
engine::Routine SupplyOrderStatus::ScheduledFirstRender() {
    co_await engine::NextFrame{};
    Render();
    // The notices are joined only after the wait, because Orders() may still be null in Start.
    if (SupplyOrders* orders = Orders()) {
        orders->OnOrderEnded.Add(this, &SupplyOrderStatus::Render);
        orders->OnOrderStarted.Add(this, &SupplyOrderStatus::Render);
    }
}

void SupplyOrderStatus::Update() {
    // With no order there is nothing to count, so polling rests until a notice makes Render set
    // orderData again.
    if (!orderData) return;
    timer += engine::Time::deltaTime();
    if (timer > redrawInterval) {
        timer = 0;
        Render();
    }
}

void SupplyOrderStatus::Render() {
    const SupplyOrders* orders = Orders();
    orderData = orders ? orders->Order() : nullptr;
    // orderData is set only when orders is, so the check also guards the dereference. Once the
    // truck is on the road there is no countdown left to shorten.
    const bool speedUp = orderData && !orders->TankerOnRoad;
    if (speedUpButtonsGroup) speedUpButtonsGroup->SetActive(speedUp);
    if (speedUp) UpdatePremiumVal();
}

// Keeps the number in premiumVal as well as in the label: the premium click charges this stored
// value. At 61 s left it is 3, at 45 s it is 2.
void SupplyOrderStatus::UpdatePremiumVal() {
    const SupplyOrders* orders = Orders();
    premiumVal = SupplyOrders::SpeedUpPremium(orders ? orders->RemainTime : 0.f);
    if (premiumPrice) premiumPrice->SetText("<sprite index=1> " + std::to_string(premiumVal));
}

// Only asks for the video; the countdown is not touched here.
void SupplyOrderStatus::OnSpeedUpAdsClick() {
    PlayShopClip(UIClipType::CLICK);
    const SupplyOrders* orders = Orders();
    if (GameManager* gm = GameManager::Instance(); gm && orders) gm->ShowRewarded(orders->SpeedUpReward(), 0);
}

void SupplyOrderStatus::OnSpeedUpPremiumClick() {
    PlayShopClip(UIClipType::CLICK);
    SupplyOrders* orders = Orders();
    GameManager* gm = GameManager::Instance();
    // Premium goes only for a countdown the speed-up ends.
    if (!orders || !gm || !orders->HasActiveOrder() || !gm->HasEnoughPremium(premiumVal)) return;
    // The charge comes before the speed-up, because ending the countdown can raise a notice that
    // redraws this panel and overwrites premiumVal.
    gm->DecreasePremium(premiumVal);
    orders->SpeedupCurrentOrder();
}

// ---- next-delivery line -----------------------------------------------------------------------------

void SupplyOrderTimeElement::Configure(engine::Fields& f) { f("label", label); }

void SupplyOrderTimeElement::Start() {
    // Not a blank line until the first poll.
    Render();
    if (SupplyOrders* orders = Orders()) {
        orders->OnOrderStarted.Add(this, &SupplyOrderTimeElement::Render);
        orders->OnOrderEnded.Add(this, &SupplyOrderTimeElement::Render);
    }
}

// Follows the enabled state, so a hidden line does not redraw on a language change; OnDisable
// gives the token back.
void SupplyOrderTimeElement::OnEnable() {
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { Render(); });
}

void SupplyOrderTimeElement::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

void SupplyOrderTimeElement::Update() {
    timer += engine::Time::deltaTime();
    if (timer > SupplyOrderStatus::redrawInterval) {
        timer = 0;
        Render();
    }
}

// The countdown is tested first and wins over the truck. When the time has run out HasActiveOrder
// is false even if Order() is still set, and the line then depends on the truck alone.
void SupplyOrderTimeElement::Render() {
    if (!label) return;
    const SupplyOrders* orders = Orders();
    if (orders && orders->HasActiveOrder())
        label->SetText(LocalizationManager::GetLocalizedString("UI_NEXT_DELIVERY") + " " +
                       Utils::FormatTime(orders->RemainTime));
    else if (orders && orders->DeliveryVehicleUnderWay())
        label->SetText(LocalizationManager::GetLocalizedString("UI_SUPPLIER_ON_THE_WAY"));
    else label->SetText(LocalizationManager::GetLocalizedString("UI_NO_INCOMING_DELIVERY"));
}

// ---- tank row ---------------------------------------------------------------------------------------

void SupplyTankRow::Configure(engine::Fields& f) {
    f("nameLabel", nameLabel)("statusLabel", statusLabel)("statusProgressBar", statusProgressBar);
}

// Render is the subclass's; it is expected to pass fresh values to Draw, as the row stores neither
// name nor amounts.
void SupplyTankRow::OnEnable() {
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { Render(); });
}

void SupplyTankRow::OnDisable() { LocalizationService::SelectedLocaleChanged().Remove(localeToken_); }

// Both numbers go through FormatGeneral, so an empty tank reads "0/500 L" without decimals.
std::string SupplyTankRow::StatusText(float amount, float capacity, const std::string& unit) {
    return FormatGeneral(amount) + "/" + FormatGeneral(capacity) + " " + unit;
}

// Each widget is optional; a row without a bar still draws its texts.
void SupplyTankRow::Draw(const std::string& name, float amount, float capacity, const std::string& unit) {
    if (nameLabel) nameLabel->SetText(name);
    if (statusLabel) statusLabel->SetText(StatusText(amount, capacity, unit));
    // A capacity of 0 gives an empty bar instead of a division by zero; 12.5 of 500 gives 0.025.
    if (statusProgressBar) statusProgressBar->UpdateValue(capacity > 0 ? amount / capacity : 0.f);
}

}  // namespace game
