/*
 * Counts the hand wash's progress from the gun's hits, draws it and reports the end through the
 * callback given to StartNew.
 */
#include "game/expansion/carwash/WashingMinigameManager.h"

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "game/expansion/carwash/WashingProgressUI.h"
#include "game/flow/GameManager.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WashingMinigameManager)

void WashingMinigameManager::Configure(engine::Fields& f) { f("progressSpeed", progressSpeed); }

void WashingMinigameManager::StartNew(Context c, std::function<void()> finish) {
    context = std::move(c);
    completed = false;
    progress = 0;
    onFinish = std::move(finish);
    IsRunning = true;
}

void WashingMinigameManager::RegisterProgress() {
    // Scaled by frame time: at speed 20 a hit lasting 0.05 s adds 1 point, whatever the frame
    // rate.
    progress += engine::Time::deltaTime() * progressSpeed;
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager && gm->mainUIManager->WashingProgress)
        gm->mainUIManager->WashingProgress->Render(progress / maxProgress);
    if (completed || !(progress > maxProgress)) return;
    completed = true;
    // Cleared before the callback, so a callback that starts a new wash leaves it running.
    IsRunning = false;
    if (onFinish) onFinish();
}

void WashingMinigameManager::Finish() {
    completed = true;
    IsRunning = false;
    if (onFinish) onFinish();
}

}  // namespace game
