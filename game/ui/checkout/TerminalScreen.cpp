/*
 * Collects the typed amount as text and turns it into a number only on confirmation. Each accepted
 * key goes through UpdateVal, which redraws the text and reports it to the paying checkout. A
 * payment that is accepted closes the screen; otherwise the typed text stays for correction.
 */
#include "game/ui/checkout/TerminalScreen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/store/checkout/Checkout.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/checkout/GiveChangeScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::TerminalScreen)

void TerminalScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("Payment", Payment);
}

void TerminalScreen::Show() {
    currentValue.clear();
    UpdateVal();
    BaseUIScreen::Show();
}

void TerminalScreen::ShowFor(Checkout* at) {
    // Set before Show, whose UpdateVal already reports the cleared text to this checkout.
    payingCheckout_ = at;
    Show();
}

Checkout* TerminalScreen::PayingCheckout() const {
    return payingCheckout_ ? payingCheckout_.get() : GiveChangeScreen::CurrentCheckout();
}

void TerminalScreen::HandleButton(TerminalButtonType type, int number) {
    switch (type) {
        case TerminalButtonType::NUMBER:
            // The length is tested before the key is added: with 6 characters typed a seventh
            // digit still goes in, and with 7 the key is ignored.
            if (currentValue.size() > maxTypedBeforeKey) return;
            currentValue += std::to_string(number);
            UpdateVal();
            return;
        case TerminalButtonType::DOT:
            if (currentValue.size() > maxTypedBeforeKey) return;
            // Repeated points are accepted while typing; ParseAmount turns such text down later.
            currentValue += ".";
            UpdateVal();
            return;
        case TerminalButtonType::BACKSPACE:
            if (currentValue.empty()) return;
            currentValue.pop_back();
            UpdateVal();
            return;
    }
}

void TerminalScreen::UpdateVal() {
    const bool blank =
        std::all_of(currentValue.begin(), currentValue.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (Payment) Payment->SetText(blank ? "" : "$ " + currentValue);
    // The checkout gets the bare text without the "$ " prefix, and also the empty text after a
    // clear.
    if (Checkout* checkout = PayingCheckout()) checkout->UpdateTerminalVal(currentValue);
}

std::optional<float> TerminalScreen::ParseAmount(const std::string& text) {
    float value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    // Reading stops at the first character that does not fit, so "1.2.3" yields 1.2 with text left
    // over and is refused. Empty text and a lone "." fail outright, while "12." reads as 12. The
    // finite test is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void TerminalScreen::ConfirmPayment() {
    const auto value = ParseAmount(currentValue);
    if (!value) {
        engine::Log::Info("Invalid float format");
        return;
    }
    Checkout* checkout = PayingCheckout();
    if (!checkout) return;
    if (checkout->TryPayWithCard(*value)) {
        Hide();
        return;
    }
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->ShowInteractionError(ErrorHint::WrongPayment, false);
}

}  // namespace game
