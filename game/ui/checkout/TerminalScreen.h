#pragma once
// The card terminal's keypad over the in-game display. The player types the bill; the
// checkout whose payment opened it decides whether it is right.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/checkout/TerminalButtonType.h"

namespace engine::ui {
class Text;
}

namespace game {

class Checkout;

class TerminalScreen : public BaseUIScreen {
    ENGINE_COMPONENT(TerminalScreen)
public:
    // Typed text past this many characters takes no more keys.
    static constexpr size_t maxTypedBeforeKey = 6;

    engine::Ref<engine::ui::Text> Payment;
    std::string currentValue;

    void Configure(engine::Fields& f) override;

    // Opens with nothing typed.
    void Show() override;
    // Opens for the payment of this checkout.
    void ShowFor(Checkout* at);
    // The one that opened it, else the one the player is seated at.
    Checkout* PayingCheckout() const;
    void HandleButton(TerminalButtonType type, int number);
    void UpdateVal();
    // Unreadable text is only logged, and the screen stays open.
    void ConfirmPayment();
    // The typed text as a number with "." as the decimal point; none unless all of it reads.
    static std::optional<float> ParseAmount(const std::string& text);

private:
    engine::Ref<Checkout> payingCheckout_;
};

}  // namespace game
