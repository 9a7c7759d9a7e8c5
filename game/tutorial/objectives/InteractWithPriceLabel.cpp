/*
 * Completes the step when PriceLabel::OnInteraction is raised, whichever label was tapped. The
 * arrow is only a hint and does not limit which label counts.
 */
#include "game/tutorial/objectives/InteractWithPriceLabel.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/store/shelves/PriceLabel.h"

namespace game {

void InteractWithPriceLabel::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("ShowArrow", ShowArrow)("ArrowPosDiff", ArrowPosDiff)("ForceUseTargetTransformPosition",
                                                            ForceUseTargetTransformPosition);
}

void InteractWithPriceLabel::SetActive() {
    PriceLabel::OnInteraction.Add(this, &InteractWithPriceLabel::OnPriceLabel);
    // The first label still present gets the arrow and the loop stops there. With no label the
    // step waits without an arrow.
    if (ShowArrow)
        for (const auto& label : PriceLabel::Instances)
            if (label) {
                ShowArrowOver(label.get(), ForceUseTargetTransformPosition, ArrowPosDiff);
                break;
            }
    // The base activation comes last, so the handler and the arrow are already in place when it
    // runs.
    PlayerObjective::SetActive();
}

void InteractWithPriceLabel::HandleDone() {
    PlayerObjective::HandleDone();
    PriceLabel::OnInteraction.Remove(this, &InteractWithPriceLabel::OnPriceLabel);
    HideArrows();
}

void InteractWithPriceLabel::OnPriceLabel() {
    engine::Log::Info("Current tutorial step interaction!");
    NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::InteractWithPriceLabel)
