/*
 * Turns a press on a coin or note into change on a checkout. Awake hooks the press, and GiveChange
 * finds the checkout, asks whether it takes more and then hands it the model and the value. The
 * checkout keeps the running sum; the button holds no total.
 */
#include "game/ui/checkout/ChangeButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/sound/SoundEngine.h"
#include "game/store/checkout/Checkout.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/checkout/GiveChangeScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ChangeButton)

void ChangeButton::Configure(engine::Fields& f) {
    f("ChangeVal", ChangeVal)("Dollars", Dollars)("Label", Label)("MoneyModel", MoneyModel);
}

void ChangeButton::Awake() {
    button_ = GetComponent<engine::ui::Button>();
    if (button_) token_ = button_->onClick.Add([this] { GiveChange(); });
}

// The listener was added without an owner, so it is taken off by its token; it captures this
// button.
void ChangeButton::OnDestroy() {
    if (button_ && token_) button_->onClick.Remove(token_);
}

void ChangeButton::Start() {
    if (Label) Label->SetText(Caption());
}

float ChangeButton::GetChangeValue() const {
    // A ChangeVal of 25 is worth 25 as a note and 0.25 as a coin.
    return Dollars ? static_cast<float>(ChangeVal) : static_cast<float>(ChangeVal) / 100.f;
}

std::string ChangeButton::Caption() const {
    return Dollars ? "$" + std::to_string(ChangeVal) : std::to_string(ChangeVal) + "C";
}

void ChangeButton::GiveChange() {
    const auto* screen = gameObject()->GetComponentInParent<GiveChangeScreen>(true);
    // A button under a change screen serves that screen's checkout; one placed elsewhere falls
    // back to the checkout the player is seated at.
    Checkout* checkout = screen ? screen->PayingCheckout() : GiveChangeScreen::CurrentCheckout();
    if (!checkout) return;
    if (!checkout->CanGiveMoreChange()) {
        if (TutorialManager* tutorial = TutorialManager::Instance())
            tutorial->ShowInteractionError(ErrorHint::ToMuchChange, false);
        return;
    }
    checkout->AddMoreChange(MoneyModel, GetChangeValue());
    if (SoundEngine* sound = SoundEngine::Instance())
        sound->PlayPlayerEffect(Dollars ? PlayerEffect::BILL : PlayerEffect::COIN);
}

}  // namespace game
