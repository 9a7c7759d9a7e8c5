/*
 * Teaches looking around and then moving, one hint at a time. The first look input starts a timer,
 * its end swaps the hints, and the first movement schedules the hide and the next tutorial. The
 * state only moves forward, from NONE through DRAG and MOVE to DONE.
 */
#include "game/ui/tutorial/ControlsTutorialScreen.h"

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "game/flow/GameManager.h"
#include "game/player/ControllerRotationAreaUI.h"
#include "game/player/PlayerInputSystem.h"
#include "game/sound/SoundEngine.h"

namespace game {

void ControlsTutorialScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("MoveScreen", MoveScreen)("DragScreen", DragScreen)("infoTime", infoTime);
}

void ControlsTutorialScreen::Show() {
    BaseUIScreen::Show();
    if (DragScreen) DragScreen->SetActive(true);
    if (MoveScreen) MoveScreen->SetActive(false);
    // Removing first keeps a single subscription when Show runs more than once.
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Remove(this, &ControlsTutorialScreen::OnDragged);
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Add(this, &ControlsTutorialScreen::OnDragged);
}

void ControlsTutorialScreen::OnDragged(engine::Vec2) {
    // Only the first drag counts; later ones would keep restarting the timer.
    if (state != ControlsTutorialState::NONE) return;
    state = ControlsTutorialState::DRAG;
    startTime = engine::Time::time();
}

void ControlsTutorialScreen::Update() {
    // With two sticks the look is a stick, not the drag area, and raises no drag notice.
    if (state == ControlsTutorialState::NONE)
        if (PlayerInputSystem* input = PlayerInputSystem::Instance();
            input && !input->IsAlternativeRotationControllerEnabled) {
            const engine::Vec2 look = input->GetPlayerRotationInput();
            if (look.x * look.x + look.y * look.y > 0.f) OnDragged(look);
        }
    // With infoTime 3, a look at second 10 keeps the hint until just after 13.
    if (state == ControlsTutorialState::DRAG && engine::Time::time() - startTime > infoTime) {
        state = ControlsTutorialState::MOVE;
        ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Remove(this, &ControlsTutorialScreen::OnDragged);
        if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::NOTIFICATION);
        if (DragScreen) DragScreen->SetActive(false);
        if (MoveScreen) MoveScreen->SetActive(true);
    }
    // Tested in the same frame as the swap, so a player already moving passes at once.
    if (state == ControlsTutorialState::MOVE) {
        const PlayerInputSystem* input = PlayerInputSystem::Instance();
        const engine::Vec2 move = input ? input->GetPlayerMovementInput() : engine::Vec2{0};
        if (move.x * move.x + move.y * move.y > 0.f) {
            // Leaving MOVE here makes the coroutine start only once.
            state = ControlsTutorialState::DONE;
            StartCoroutine(ScheduledHide(infoTime));
        }
    }
}

engine::Routine ControlsTutorialScreen::ScheduledHide(float time) {
    co_await engine::Wait{time};
    Hide();
    if (GameManager* gm = GameManager::Instance()) gm->ShowTutorial();
}

void ControlsTutorialScreen::OnDestroy() {
    // The event is static and outlives the screen, which may be destroyed before the drag step
    // ends.
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Remove(this, &ControlsTutorialScreen::OnDragged);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ControlsTutorialScreen)
