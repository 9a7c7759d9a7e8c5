#pragma once
// The cash screen over the in-game display: coin and note buttons, a reset and a
// confirm. It only collects the player's input for the checkout whose payment opened it;
// the checkout judges the change and books the sale.
#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace game {

class Checkout;

class GiveChangeScreen : public BaseUIScreen {
    ENGINE_COMPONENT(GiveChangeScreen)
public:
    // Takes the given change back.
    void ResetChange();
    // Closes on an accepted payment; a refusal shows its hint on the left of the line.
    void CofirmChange();
    // Opens for the payment of this checkout.
    void ShowFor(Checkout* at);
    // The checkout whose payment the screen serves: the one that opened it, else the one
    // the player is seated at.
    Checkout* PayingCheckout() const;

    // The checkout the player is seated at, if any.
    static Checkout* CurrentCheckout();

private:
    engine::Ref<Checkout> payingCheckout_;
};

}  // namespace game
