/*
 * Switches two groups of controls so that at most one is turned on, by the chosen layout and by
 * whether the player's controls are shown. Awake subscribes to layout changes, and showing the
 * controls again runs the same handler with the layout read from PlayerInputSystem. The shown flag
 * is shared by both paths.
 */
#include "game/player/PlayerControllersUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerInputSystem.h"

namespace game {

void PlayerControllersUI::Configure(engine::Fields& f) {
    f("_standardControllersGroup", _standardControllersGroup)("_alternativeControllersGroup",
                                                              _alternativeControllersGroup);
}

void PlayerControllersUI::Awake() {
    PlayerInputSystem::e_OnControllerTypeChanged.Add(this, &PlayerControllersUI::OnControllerTypeChanged);
}

void PlayerControllersUI::OnControllerTypeChanged(bool isAlternativeController) {
    // Controls hidden for a full screen or a locked player stay hidden; the layout applies
    // when they are shown again.
    const bool shown = shown_;
    if (_standardControllersGroup) _standardControllersGroup->SetActive(shown && !isAlternativeController);
    if (_alternativeControllersGroup) _alternativeControllersGroup->SetActive(shown && isAlternativeController);
}

void PlayerControllersUI::OnPlayerObjectStateChanged(bool isPlayerObjectEnabled) {
    // Stored first because OnControllerTypeChanged reads it; with the old value the groups would
    // stay hidden when they are shown again.
    shown_ = isPlayerObjectEnabled;
    if (!isPlayerObjectEnabled) {
        if (_standardControllersGroup) _standardControllersGroup->SetActive(false);
        if (_alternativeControllersGroup) _alternativeControllersGroup->SetActive(false);
        return;
    }
    const PlayerInputSystem* input = PlayerInputSystem::Instance();
    // The layout is read afresh, as it may have changed while the controls were hidden. Without an
    // input system the standard group is chosen.
    OnControllerTypeChanged(input && input->IsAlternativeRotationControllerEnabled);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PlayerControllersUI)
