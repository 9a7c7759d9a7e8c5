/*
 * Switches its own object on and off around a hold and hands the fill value to the progress bar.
 */
#include "game/ui/HoldControl.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/ui/ProgressBar.h"

namespace game {

void HoldControl::Configure(engine::Fields& f) { f("progress", progress); }

void HoldControl::StartHold() {
    gameObject()->SetActive(true);
    // Clears the fill that the previous hold left.
    UpdateVal(0.f);
}

void HoldControl::UpdateVal(float value) {
    if (progress) progress->UpdateValue(value);
}

bool HoldControl::IsVisible() const { return gameObject()->activeInHierarchy(); }

void HoldControl::EndHold() { gameObject()->SetActive(false); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::HoldControl)
