/*
 * Turns the time a button is held into flowing fuel and shows the outcome as text. Show prepares a
 * session and clears its flags; Update then compares the button with its state in the previous
 * frame, and while the hold lasts RefuelButtonHolding passes its length to FuelingMinigameManager
 * and redraws price and amount. The amounts live in the manager, so the screen only reads them
 * back. The manager's OnExcededMaxAmount event ends the hold through HideRefuelButton.
 */
#include "game/expansion/fuel/FuelingScreen.h"

#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/FuelingMinigameManager.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelingScreen)

namespace {
// Keeps two decimals, so 12.5 reads "12.50"; snprintf cuts off a text that would not fit the
// buffer.
std::string TwoDecimals(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
}
}  // namespace

void FuelingScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("fuelTypeNameLabel", fuelTypeNameLabel)("priceLabel", priceLabel)("amountLabel", amountLabel)(
        "infoLabel", infoLabel)("unitLabel", unitLabel)("goodInfoColor", goodInfoColor)("badInfoColor", badInfoColor)(
        "refuelButton", refuelButton)("finishButton", finishButton);
}

void FuelingScreen::Awake() {
    BaseUIScreen::Awake();
    if (finishButton) finishToken_ = finishButton->onClick.Add([this] { FinishButtonClick(); });
}

void FuelingScreen::OnDestroy() {
    // The click handler is a lambda, so it is removed by the token kept from Awake; the manager's
    // event is matched by object and method instead.
    if (finishButton) finishButton->onClick.Remove(finishToken_);
    if (FuelingMinigameManager* game = FuelingMinigameManager::Instance())
        game->OnExcededMaxAmount.Remove(this, &FuelingScreen::HideRefuelButton);
}

void FuelingScreen::Show() {
    BaseUIScreen::Show();
    RenderLabels();
    FuelingMinigameManager* game = FuelingMinigameManager::Instance();
    if (infoLabel && game) {
        infoLabel->SetText(
            LocalizationManager::GetLocalizedStringParams("UI_FILL_UP_INFO", {TwoDecimals(game->TargetFuelPrice)}));
        infoLabel->color = goodInfoColor;
    }
    // These flags belong to one session: left set, they would suppress the next warning and price
    // bump. With heldLastFrame_ cleared, a button already held counts as a new press in the next
    // Update.
    isHolding = false;
    warningShown = false;
    bumpedWhileTargetAmount = false;
    heldLastFrame_ = false;
    // Undoes HideRefuelButton, which may have switched the button off in an earlier session.
    if (refuelButton) refuelButton->gameObject()->SetActive(true);
    const FuelType* fuel = game ? game->FuelType() : nullptr;
    if (fuelTypeNameLabel) fuelTypeNameLabel->SetText(fuel ? fuel->LocalizedName() : std::string());
    if (unitLabel) unitLabel->SetText(fuel ? fuel->LocalizedUnit() : std::string());
    if (game) {
        // Show can run repeatedly; removing before adding keeps a single subscription.
        game->OnExcededMaxAmount.Remove(this, &FuelingScreen::HideRefuelButton);
        game->OnExcededMaxAmount.Add(this, &FuelingScreen::HideRefuelButton);
    }
}

void FuelingScreen::RenderLabels() {
    const FuelingMinigameManager* game = FuelingMinigameManager::Instance();
    if (!game) return;
    if (priceLabel) priceLabel->SetText(TwoDecimals(game->GetFueledAmountPrice()));
    if (amountLabel) amountLabel->SetText(TwoDecimals(game->FueledAmount));
}

void FuelingScreen::HideRefuelButton() {
    // Cleared here so that the flow stops without waiting for the release; the inactive button
    // then reads as not held in the next Update.
    isHolding = false;
    if (refuelButton) refuelButton->gameObject()->SetActive(false);
}

void FuelingScreen::RefuelButtonClick() {
    isHolding = true;
    startHoldTime = engine::Time::time();
}

void FuelingScreen::RefuelButtonUp() { isHolding = false; }

void FuelingScreen::FinishButtonClick() {
    if (FuelingMinigameManager* game = FuelingMinigameManager::Instance()) game->FinishFueling();
}

// The hold button is pressed and released through the same pointer as every button; its
// press and release are read here, frame by frame.
void FuelingScreen::Update() {
    const bool held = refuelButton && refuelButton->isActiveAndEnabled() && refuelButton->IsHeld();
    // Only a change between frames counts, so startHoldTime is set once per press and the hold
    // time keeps growing.
    if (held && !heldLastFrame_) RefuelButtonClick();
    else if (!held && heldLastFrame_) RefuelButtonUp();
    heldLastFrame_ = held;
    if (isHolding) RefuelButtonHolding();
}

void FuelingScreen::RefuelButtonHolding() {
    FuelingMinigameManager* game = FuelingMinigameManager::Instance();
    if (!game) return;
    // The multiplier depends on the length of this press: begun at 10.0 s, it is looked up for 2.5
    // at 12.5 s. Fuel is added before the labels and price are read, so both show this frame's
    // amount.
    game->HandleHoldFuel(FuelingMinigameManager::HoldMultiplierFor(engine::Time::time() - startHoldTime));
    RenderLabels();
    const float price = game->GetFueledAmountPrice();
    // With a target of 20, a price of 20.50 gives no warning and 21.10 does, once per session.
    if (!warningShown && game->TargetFuelPrice + 0.99f < price) {
        warningShown = true;
        if (infoLabel) {
            infoLabel->SetText(LocalizationManager::GetLocalizedStringParams("UI_STOP_FILL_UP_INFO",
                                                                             {TwoDecimals(game->TargetFuelPrice)}));
            infoLabel->color = badInfoColor;
        }
    }
    // The bump needs a price from the target up to, but not including, one above it. A frame that
    // jumps from 19.90 to 21.20 skips it and goes straight to the warning.
    if (!bumpedWhileTargetAmount && game->TargetFuelPrice <= price && price < game->TargetFuelPrice + 1.f) {
        bumpedWhileTargetAmount = true;
        if (priceLabel) engine::tween::DOPunchScale(priceLabel->transform(), engine::Vec3{0.3f}, 0.3f, 2, 1.f);
    }
}

}  // namespace game
