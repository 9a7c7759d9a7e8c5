#include "game/people/StoreClient.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "game/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreClient)

namespace {
constexpr float cardFlightTime = 0.5f;
constexpr float leaveCleanupDelay = 0.5f;
}  // namespace

void StoreClient::Configure(engine::Fields& f) { f("MoneyPos", MoneyPos); }

std::vector<ShopProduct*> StoreClient::BoughtProducts() const {
    std::vector<ShopProduct*> out;
    for (const auto& p : boughtProducts)
        if (p) out.push_back(p.get());
    return out;
}

game::CheckoutType StoreClient::GetCheckoutType() {
    DataSaver* saver = DataSaver::Instance();
    const int done = saver ? saver->GetCheckouts() : 0;
    if (done == 0) return CheckoutType::Cash;
    if (done == 1) return CheckoutType::Card;
    return engine::Random::Value() < 0.5f ? CheckoutType::Cash : CheckoutType::Card;
}

void StoreClient::StartPayment() {
    StartedPayment = true;
    currentCheckoutType = GetCheckoutType();
    Environment* env = Environment::Instance();
    engine::GameObject* held = nullptr;
    if (env) held = currentCheckoutType == CheckoutType::Card ? env->CreateCard() : env->CreateCash();
    if (!held) {
        engine::Log::Error("customer {}: no {} to pay with", gameObject()->name(),
                           currentCheckoutType == CheckoutType::Card ? "card" : "cash");
    } else {
        held->transform()->SetParent(MoneyPos ? MoneyPos->transform() : transform(), false);
        held->transform()->SetLocalPosition(engine::Vec3{0});
        held->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        paymentObject = held->GetComponent<PaymentObject>();
        if (paymentObject) paymentObject->Init(this, false);
        else engine::Log::Error("customer {}: {} cannot be tapped", gameObject()->name(), held->name());
    }
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->ShowInitialInteractionHint(
            currentCheckoutType == CheckoutType::Card ? InitialIteractionHint::TapCard : InitialIteractionHint::TapMoney,
            false);
}

void StoreClient::PayByCash(bool isMobilePayment) {
    if (isMobilePayment) {
        // Payments away from the counter belong to the vehicle buyers, who are not here yet.
        engine::Log::Warning("customer {}: no payment away from the checkout to take", gameObject()->name());
        return;
    }
    if (checkout) checkout->StartPayment(CheckoutType::Cash);
}

void StoreClient::PayByCard(engine::Transform* card) {
    if (!card || !checkout) return;
    cardObj = card->gameObject();
    engine::Transform* pos = checkout->CardPos ? checkout->CardPos->transform() : checkout->transform();
    card->SetParent(pos, true);
    engine::tween::DOLocalMove(card, engine::Vec3{0}, cardFlightTime)
        .SetLink(this)
        .OnComplete([self = engine::Ref<StoreClient>(this)] {
            if (self && self->checkout) self->checkout->StartPayment(CheckoutType::Card);
        });
    engine::tween::DOLocalRotate(card, engine::Vec3{0}, cardFlightTime);
    engine::tween::DOScale(card, pos->localScale(), cardFlightTime);
}

void StoreClient::OnCheckoutOccupyByWorkerChanged(bool value) {
    if (!paymentObject) return;
    if (value) paymentObject->DisableInteraction();
    else paymentObject->EnableInteraction();
}

void StoreClient::LeaveShop(engine::GameObject* leave) {
    if (cardObj) {
        engine::Transform* card = cardObj->transform();
        card->SetParent(transform(), true);
        engine::tween::DOLocalMove(card, engine::Vec3{0, 1, 0}, leaveCleanupDelay);
        engine::Destroy(cardObj.get(), leaveCleanupDelay);
        cardObj = nullptr;
    }
    if (paymentObject) engine::Destroy(paymentObject->gameObject(), leaveCleanupDelay);
    leavePoint = leave;
}

}  // namespace game
