/*
 * Lets the player set the price of an offered job on a slider and accept or reject it, charging
 * premium for prices above a threshold. SetContext fetches the three price limits for the product,
 * places the slider and draws. Each slider change then recomputes premiumCost together with the
 * labels, and accepting charges that stored figure. The outcome leaves through the two callbacks
 * given to SetContext, which run after the screen is hidden. If the client or the callback is
 * gone, the screen just closes and returns the controls.
 */
#include "game/ui/jobs/JobNegotiationsScreen.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobNegotiationsScreen)

namespace {
void Play(UIClipType clip) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(clip);
}
}  // namespace

void JobNegotiationsScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("descriptionText", descriptionText)("productNameText", productNameText)("productImage", productImage)(
        "slider", slider)("premiumCostText", premiumCostText)("profitText", profitText)("plusButton", plusButton)(
        "minusButton", minusButton)("acceptButton", acceptButton)("rejectButton", rejectButton);
}

void JobNegotiationsScreen::Awake() {
    BaseUIScreen::Awake();
    if (plusButton) plusButton->onClick.Add(this, [this] { OnPlusClick(); });
    if (minusButton) minusButton->onClick.Add(this, [this] { OnMinusClick(); });
    if (acceptButton) acceptButton->onClick.Add(this, [this] { OnAcceptClick(); });
    if (rejectButton) rejectButton->onClick.Add(this, [this] { OnRejectClick(); });
    // The handler ignores the value passed in and reads the slider again, so every redraw uses the
    // same source.
    if (slider) slider->onValueChanged.Add(this, [this](float) { OnSliderValueChanged(); });
}

void JobNegotiationsScreen::SetContext(JobClient* client, std::function<void(game::JobClient*, float)> onAccept,
                                       std::function<void(game::JobClient*)> onReject) {
    context = {client, std::move(onAccept), std::move(onReject)};
    // WantedProductId may be unset, so it is tested before being dereferenced. Without a product
    // the difficulty falls back to Easy.
    productData =
        client && client->WantedProductId ? Catalogue::Main().GetProductData(*client->WantedProductId) : nullptr;
    const JobDifficulty difficulty = productData ? productData->JobDifficulty() : JobDifficulty::Easy;
    minProfit = JobsManager::GetMinJobPriceForProduct(productData);
    thresholdProfit = JobsManager::GetJobPricePremiumStart(productData, difficulty);
    maxProfit = JobsManager::GetMaxJobPriceForProduct(productData, difficulty);
    if (slider) {
        slider->SetMinValue(minProfit);
        slider->SetMaxValue(maxProfit);
        // Starts halfway between the minimum and the threshold, where no premium is due: limits of
        // 10 and 15 give 12.5. The value is set without notification because Render below draws
        // everything once.
        slider->SetValueWithoutNotify((thresholdProfit + minProfit) * 0.5f);
    }
    Render();
}

void JobNegotiationsScreen::Render() {
    RenderDescription();
    RenderProduct();
    RenderSliderGroup();
}

void JobNegotiationsScreen::RenderDescription() {
    if (descriptionText) descriptionText->SetText(LocalizationManager::GetLocalizedString("UI_JOB_NEGOTIATIONS_DESC"));
}

void JobNegotiationsScreen::RenderProduct() {
    if (productImage) productImage->sprite = productData ? productData->ProductSprite() : std::string();
    if (productNameText)
        productNameText->SetText(productData ? LocalizationManager::GetLocalizedString(productData->GetName())
                                             : std::string());
}

void JobNegotiationsScreen::RenderSliderGroup() {
    // Comes before the labels, which print the field it updates. OnAcceptClick charges the same
    // field, so the cost shown is the cost paid.
    CalculatePremiumCost();
    if (premiumCostText) premiumCostText->SetText(fmt::format("<sprite=1> {0}", premiumCost));
    if (profitText) profitText->SetText(fmt::format("$ {0:.2f}", slider ? slider->value() : 0.f));
}

int JobNegotiationsScreen::PremiumCostFor(float price, float min, float threshold, float max) {
    if (price <= threshold) return 0;
    // With the threshold midway between the limits, this runs from 0 at the threshold to 5 at the
    // maximum. For limits 10, 15 and 20, a price of 18 gives (8 / 5 - 1) x 5 = 3. A price just
    // above the threshold can still round to 0, as 15.2 does.
    const float x = ((price - min) / (max - threshold) - 1.f) * 5.f;
    return static_cast<int>(std::nearbyint(x));
}

void JobNegotiationsScreen::CalculatePremiumCost() {
    premiumCost = PremiumCostFor(slider ? slider->value() : 0.f, minProfit, thresholdProfit, maxProfit);
}

void JobNegotiationsScreen::OnSliderValueChanged() { RenderSliderGroup(); }

void JobNegotiationsScreen::OnPlusClick() {
    // A step that would reach or pass the maximum is not taken, and the slider stays where it was;
    // the click still sounds. The labels are not redrawn here: that is left to the slider's change
    // event.
    if (slider && slider->value() + priceStep < maxProfit) slider->SetValue(slider->value() + priceStep);
    Play(UIClipType::CLICK);
}

void JobNegotiationsScreen::OnMinusClick() {
    // The mirror of the plus button: a step must end strictly above the minimum.
    if (slider && slider->value() - priceStep > minProfit) slider->SetValue(slider->value() - priceStep);
    Play(UIClipType::CLICK);
}

void JobNegotiationsScreen::CloseWithoutClient() {
    // The client went with its dialog camera: nothing is charged, the player gets the controls back.
    Hide();
    if (MainUIManager* ui = InteractionSystem::MainUI()) ui->ShowControls();
}

void JobNegotiationsScreen::OnAcceptClick() {
    JobClient* client = context.JobClient.get();
    if (!client || !context.OnAccept) {
        CloseWithoutClient();
        return;
    }
    GameManager* gm = GameManager::Instance();
    // The manager matters only when there is something to pay; a free price can be accepted
    // without one. After this check, a cost above 0 means gm is not null, which the charge below
    // relies on.
    if (premiumCost > 0 && (!gm || !gm->HasEnoughPremium(premiumCost))) {
        if (premiumCostText) {
            engine::Transform* t = premiumCostText->transform();
            // Ends a punch still running from an earlier refusal and resets the scale, so that
            // repeated clicks do not start from a half-swollen label and leave it the wrong size.
            engine::tween::Kill(t);
            t->SetLocalScale(engine::Vec3{1});
            engine::tween::DOPunchScale(t, engine::Vec3{0.2f}, 0.3f, 2, 1.f);
        }
        Play(UIClipType::WRONG);
        return;
    }
    if (premiumCost > 0) gm->DecreasePremium(premiumCost);
    Play(UIClipType::COMPLETED);
    Hide();
    // The callback receives the slider's price, or the minimum if there is no slider. It runs
    // last, with the premium already taken and the screen hidden.
    context.OnAccept(client, slider ? slider->value() : minProfit);
}

void JobNegotiationsScreen::OnRejectClick() {
    Play(UIClipType::CLICK);
    JobClient* client = context.JobClient.get();
    // Rejecting needs only its own callback; a missing OnAccept does not matter here.
    if (!client || !context.OnReject) {
        CloseWithoutClient();
        return;
    }
    Hide();
    context.OnReject(client);
}

}  // namespace game
