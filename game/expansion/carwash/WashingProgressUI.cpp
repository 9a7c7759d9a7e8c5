/*
 * Shows the wash's progress as a filled bar with a percentage, skipping whichever parts the scene
 * has not set.
 */
#include "game/expansion/carwash/WashingProgressUI.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WashingProgressUI)

void WashingProgressUI::Configure(engine::Fields& f) {
    f("uiView", uiView)("fillImage", fillImage)("fillLabel", fillLabel);
}

void WashingProgressUI::Show() {
    if (uiView) uiView->Show();
}

void WashingProgressUI::Hide() {
    if (uiView) uiView->Hide();
}

std::string WashingProgressUI::PercentText(float fill) {
    return std::to_string(static_cast<long long>(std::floor(fill * 100.f))) + "%";
}

void WashingProgressUI::Render(float fill) {
    if (fillImage) fillImage->SetFillAmount(fill);
    if (fillLabel) fillLabel->SetText(PercentText(fill));
}

}  // namespace game
