/*
 * Supplies the move and look vectors and keeps the layout and sensitivity that shape them.
 * AwakeSingleton builds and enables the action set and waits for the save to load, and Start
 * subscribes to the drag notices. Drags build up in customPlayerRotation until
 * GetPlayerRotationInput takes them, while the other layout reads the look straight from its
 * action.
 */
#include "game/player/PlayerInputSystem.h"

#include "engine/core/Fields.h"
#include "engine/input/InputAction.h"
#include "game/player/ControllerRotationAreaUI.h"
#include "game/save/DataSaver.h"

namespace game {

void PlayerInputSystem::Configure(engine::Fields& f) {
    f("baseRotationAngle", baseRotationAngle)("innerRotationFactor", innerRotationFactor)("DragRotationFactor",
                                                                                          DragRotationFactor);
}

void PlayerInputSystem::AwakeSingleton() {
    Inputs = std::make_unique<::game::Inputs>();
    HandleInputs(true);
    DataSaver::OnDataLoaded.Add(this, &PlayerInputSystem::OnDataLoaded);
}

void PlayerInputSystem::OnDataLoaded() {
    if (DataSaver* saver = DataSaver::Instance()) ApplySavedSettings(*saver);
}

void PlayerInputSystem::ApplySavedSettings(DataSaver& saver) {
    // The alternative layout (one stick and a look drag area) is on when two sticks are not.
    ChangeControllerType(!saver.HasDoubleJoystick());
    const float sensitivity = saver.GetRotationSensitivity();
    // A saved 0.2 becomes 1, while 0.3 and above are kept. A factor of zero would stop the look
    // altogether, as it multiplies both the drag and the turn rate.
    ChangeRotationSensitivity(sensitivity < 0.3f ? 1.f : sensitivity);
}

void PlayerInputSystem::Start() {
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Add(this,
                                                                   &PlayerInputSystem::OnPlayerRotationControllerDrag);
}

void PlayerInputSystem::OnDestroy() {
    if (Inputs) Inputs->Dispose();
}

void PlayerInputSystem::HandleInputs(bool areInputsEnabled) {
    // Before AwakeSingleton has made the action set a call does nothing and is not remembered;
    // AwakeSingleton then enables the inputs itself.
    if (!Inputs) return;
    if (areInputsEnabled) Inputs->Enable();
    else Inputs->Disable();
}

engine::Vec2 PlayerInputSystem::GetPlayerMovementInput() const {
    return Inputs && Inputs->m_Player_Move ? Inputs->m_Player_Move->ReadVector2() : engine::Vec2{0};
}

engine::Vec2 PlayerInputSystem::GetPlayerRotationInput() {
    if (IsAlternativeRotationControllerEnabled) {
        const engine::Vec2 value = customPlayerRotation;
        // Reading uses the value up, so one drag does not turn the body again next frame. A second
        // reader in the same frame would get zero.
        customPlayerRotation = engine::Vec2{0};
        return value;
    }
    return Inputs && Inputs->m_Player_Rotate ? Inputs->m_Player_Rotate->ReadVector2() : engine::Vec2{0};
}

// Each notice closes half the gap to its target instead of adding up. With factors 1 and 1.3 a
// drag of 10 aims at 13: the first call gives 6.5, a second equal one 9.75.
void PlayerInputSystem::OnPlayerRotationControllerDrag(engine::Vec2 dragDelta) {
    // Halfway towards the scaled drag of the latest event.
    for (int c = 0; c < 2; ++c)
        customPlayerRotation[c] +=
            (innerRotationFactor * dragDelta[c] * DragRotationFactor - customPlayerRotation[c]) * 0.5f;
}

void PlayerInputSystem::ChangeControllerType(bool alternate) {
    // Set before the event is raised, so a handler that reads the flag sees the new layout.
    IsAlternativeRotationControllerEnabled = alternate;
    e_OnControllerTypeChanged.Raise(alternate);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PlayerInputSystem)
