/*
 * Shows a vehicle buyer's offer against the vehicle's cost and passes the player's answer to the
 * buyer. The offer and the raised flag live in the client's negotiation context, not in the
 * screen, so Render can rebuild everything from the client and the vehicle. The one raise changes
 * that context and renders again. Accepting and rejecting are left to the client; the screen hides
 * itself only when the client is gone.
 */
#include "game/ui/negotiations/NegotiationsScreen.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::NegotiationsScreen)

namespace {
const VehicleProductData* ProductOf(const Vehicle* vehicle) {
    const auto* unit = vehicle ? vehicle->GetComponent<ShopProduct>() : nullptr;
    // Null in three cases: no vehicle, no ShopProduct on it, or product data of another type.
    // Callers treat them alike, as nothing to sell.
    return unit ? dynamic_cast<const VehicleProductData*>(unit->GetProductData()) : nullptr;
}
}  // namespace

void NegotiationsScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    // The colours and the raise cost are bound here along with the widgets, so the values in the
    // class are defaults, not constants.
    f("contentText", contentText)("costText", costText)("offerText", offerText)("profitText", profitText)(
        "upgradeOfferButtonText", upgradeOfferButtonText)("badProfitColor", badProfitColor)(
        "normalProfitColor", normalProfitColor)("goodProfitColor", goodProfitColor)(
        "upgradeOfferButton", upgradeOfferButton)("upgradeOfferPremiumCost", upgradeOfferPremiumCost)(
        "acceptButton", acceptButton)("rejectButton", rejectButton);
}

void NegotiationsScreen::Awake() {
    BaseUIScreen::Awake();
    if (acceptButton) acceptButton->onClick.Add(this, [this] { OnAccept(); });
    if (rejectButton) rejectButton->onClick.Add(this, [this] { OnReject(); });
    if (auto* raise = upgradeOfferButton ? upgradeOfferButton->GetComponent<engine::ui::Button>() : nullptr)
        raise->onClick.Add(this, [this] { OnUpgradeOffer(); });
}

int NegotiationsScreen::CostOf(const Vehicle* vehicle) {
    const VehicleProductData* product = ProductOf(vehicle);
    // The cast cuts towards zero, so a box price of 1999.99 counts as 1999. An unknown product
    // costs 0.
    return product ? static_cast<int>(product->GetBoxPrice()) : 0;
}

int NegotiationsScreen::RaisedOffer(int offer, int percent) {
    // Rounded down to whole money: an offer of 155 raised by 10 percent is 170.5 and becomes 170.
    return static_cast<int>(std::floor((static_cast<float>(percent) / 100.f + 1.f) * static_cast<float>(offer)));
}

void NegotiationsScreen::SetContext(NegotiationsClient* client, Vehicle* vehicle) {
    context = {client, vehicle};
    Render();
}

void NegotiationsScreen::Render() {
    NegotiationsClient* client = context.NegotiationsClient.get();
    const VehicleProductData* product = ProductOf(context.Vehicle.get());
    if (!client || !product) {
        // Nothing to show an offer for: the buyer, if still here, ends the talk and goes.
        engine::Log::Warning("NegotiationsScreen: no vehicle to negotiate");
        // Cleared before the client is told, so that a later click on an answer finds no buyer and
        // cannot reject twice. The local client pointer was read beforehand and still serves the
        // call below.
        context = {};
        if (client) client->RejectNegotiations();
        else CloseWithoutBuyer();
        return;
    }
    const int cost = CostOf(context.Vehicle.get());
    const int offer = client->VehicleNegotiationsContext.OfferValue;
    // Both amounts are whole numbers, so the comparison with 0 that picks the colour is exact: an
    // offer of 1500 on a cost of 1500 gets the normal colour.
    const int profit = offer - cost;
    if (contentText)
        contentText->SetText(LocalizationManager::GetLocalizedStringParams("UI_NEGOTIATIONS_TEXT", {offer}));
    if (costText) costText->SetText(fmt::format("{0}$", cost));
    if (offerText) offerText->SetText(fmt::format("{0}$", offer));
    if (profitText) {
        profitText->SetText(fmt::format("{0}$", profit));
        profitText->color = profit < 0 ? badProfitColor : profit == 0 ? normalProfitColor : goodProfitColor;
    }
    if (upgradeOfferButtonText)
        upgradeOfferButtonText->SetText(fmt::format(
            "{0}<br><sprite=1> {1}",
            LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {product->UpgradeOfferPercentBonus}),
            upgradeOfferPremiumCost));
    // The button goes away once the offer is raised, and returns for a client whose offer is not.
    if (upgradeOfferButton) upgradeOfferButton->SetActive(!client->VehicleNegotiationsContext.IsUpgraded);
}

void NegotiationsScreen::OnAccept() {
    // No Hide on this path: with the buyer present, what follows the answer is up to the client.
    if (NegotiationsClient* client = context.NegotiationsClient.get()) client->AcceptNegotiations();
    else CloseWithoutBuyer();
}

void NegotiationsScreen::OnReject() {
    if (NegotiationsClient* client = context.NegotiationsClient.get()) client->RejectNegotiations();
    else CloseWithoutBuyer();
}

void NegotiationsScreen::CloseWithoutBuyer() {
    // The buyer is gone with its camera: the player gets the controls back it took.
    Hide();
    if (MainUIManager* ui = InteractionSystem::MainUI()) ui->ShowControls();
}

void NegotiationsScreen::OnUpgradeOffer() {
    NegotiationsClient* client = context.NegotiationsClient.get();
    const VehicleProductData* product = ProductOf(context.Vehicle.get());
    GameManager* gm = GameManager::Instance();
    // Unlike the job screens, a click that cannot be honoured does nothing, without a sound.
    if (!client || !product || !gm) return;
    auto& offer = client->VehicleNegotiationsContext;
    // The flag is checked here as well as by hiding the button, so one offer cannot be charged or
    // raised twice.
    if (offer.IsUpgraded || !gm->HasEnoughPremium(upgradeOfferPremiumCost)) return;
    gm->DecreasePremium(upgradeOfferPremiumCost);
    // Replaces the buyer's own offer, so the raised amount is what the client holds from now on.
    // The percentage comes from the product, the price of the raise from this screen.
    offer.OfferValue = RaisedOffer(offer.OfferValue, product->UpgradeOfferPercentBonus);
    offer.IsUpgraded = true;
    // Redraws from the changed context: new offer and profit, the colour that fits, and no raise
    // button. The punch then plays on the profit already updated.
    Render();
    if (profitText) engine::tween::DOPunchScale(profitText->transform(), engine::Vec3{0.1f}, 0.3f, 2, 1.f);
}

}  // namespace game
