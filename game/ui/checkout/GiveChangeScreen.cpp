#include "game/ui/checkout/GiveChangeScreen.h"

#include "game/interaction/InteractionSystem.h"
#include "game/store/checkout/Checkout.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GiveChangeScreen)

Checkout* GiveChangeScreen::CurrentCheckout() {
    const InteractionSystem* system = InteractionSystem::Instance();
    return system ? dynamic_cast<Checkout*>(system->CurrentCheckout()) : nullptr;
}

void GiveChangeScreen::ShowFor(Checkout* at) {
    payingCheckout_ = at;
    Show();
}

Checkout* GiveChangeScreen::PayingCheckout() const {
    return payingCheckout_ ? payingCheckout_.get() : CurrentCheckout();
}

void GiveChangeScreen::ResetChange() {
    if (Checkout* checkout = PayingCheckout()) checkout->ResetChange();
}

void GiveChangeScreen::CofirmChange() {
    Checkout* checkout = PayingCheckout();
    if (!checkout) return;
    // A press during the screen's closing, after the sale was booked, has nothing to
    // judge: showing "Not enough change" then would blame the player for a correct sale.
    if (!checkout->IsPaymentOpen()) return;
    const GiveChangeResult result = checkout->ConfirmChange();
    if (result == GiveChangeResult::OK) {
        Hide();
        return;
    }
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    tutorial->ShowInteractionError(
        result == GiveChangeResult::NOT_ENOUGH ? ErrorHint::WrongChange : ErrorHint::WrongChangeTooMuch, true);
}

}  // namespace game
