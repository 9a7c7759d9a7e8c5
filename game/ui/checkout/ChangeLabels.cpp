#include "game/ui/checkout/ChangeLabels.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/render/TextLabel3D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ChangeLabels)

void ChangeLabels::Configure(engine::Fields& f) {
    f("Received", Received)("Change", Change)("Giving", Giving)("wrongColor", wrongColor)("okColor", okColor);
}

std::string ChangeLabels::Amount(float value) { return fmt::format("{:.2f}", value); }

void ChangeLabels::SetReceivedAndChange(float received, float change) {
    if (Received) Received->SetText(Amount(received));
    if (Change) Change->SetText(Amount(change));
    requiredChange = change;
    UpdateGiving(0);
}

void ChangeLabels::UpdateGiving(float given) {
    if (!Giving) return;
    Giving->SetText(Amount(given));
    Giving->color = std::fabs(given - requiredChange) <= tolerance ? okColor : wrongColor;
}

}  // namespace game
