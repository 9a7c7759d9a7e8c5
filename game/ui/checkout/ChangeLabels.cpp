/*
 * Writes the three cash amounts and colours the given one by comparing it with the change due.
 * SetReceivedAndChange starts a payment and stores the amount that later UpdateGiving calls are
 * judged against.
 */
#include "game/ui/checkout/ChangeLabels.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLabel3D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ChangeLabels)

void ChangeLabels::Configure(engine::Fields& f) {
    f("Received", Received)("Change", Change)("Giving", Giving)("wrongColor", wrongColor)("okColor", okColor);
}

void ChangeLabels::Awake() { FindLabels(); }

// Fills only the empty references, so a label set in the content wins. Each update repeats it, so
// a call before Awake also finds its labels.
void ChangeLabels::FindLabels() {
    auto child = [this](const char* name) -> engine::TextLabel3D* {
        engine::Transform* t = transform()->Find(name);
        return t ? t->gameObject()->GetComponent<engine::TextLabel3D>() : nullptr;
    };
    if (!Received) Received = child("Received");
    if (!Change) Change = child("Change");
    if (!Giving) Giving = child("Giving");
}

std::string ChangeLabels::Amount(float value) { return fmt::format("{:.2f}", value); }

void ChangeLabels::SetReceivedAndChange(float received, float change) {
    FindLabels();
    if (Received) Received->SetText(Amount(received));
    if (Change) Change->SetText(Amount(change));
    // Must be stored before UpdateGiving, which compares with it; with no change due, the 0.00
    // shows in okColor at once.
    requiredChange = change;
    UpdateGiving(0);
}

void ChangeLabels::UpdateGiving(float given) {
    FindLabels();
    if (!Giving) return;
    Giving->SetText(Amount(given));
    // Sums of float coins can be slightly off, so equality is not asked for: with 3.75 due, 3.7504
    // is right and 3.74 is wrong.
    Giving->color = std::fabs(given - requiredChange) <= tolerance ? okColor : wrongColor;
}

}  // namespace game
