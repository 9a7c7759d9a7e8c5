/*
 * Switches the workshop on and off and plays a timed show of its opening. Starting also lets job
 * clients spawn. The show is one tween sequence with three callbacks: the first swaps the main
 * canvas for the workshop camera, the second opens the workshop, and the third swaps the view
 * back.
 */
#include "game/store/services/WorkshopStoreService.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/expansion/jobs/WorkshopManager.h"
#include "game/flow/GameManager.h"
#include "game/people/ClientManager.h"
#include "game/sound/SoundEngine.h"
#include "game/ui/MainUIManager.h"

namespace game {

namespace {
void SetMainCanvas(bool on) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->mainUIManager && gm->mainUIManager->MainCanvas) gm->mainUIManager->MainCanvas->SetEnabled(on);
}

void ShowWorkshopCamera(bool on) {
    WorkshopManager* workshop = WorkshopManager::Instance();
    if (workshop && workshop->WorkshopCamera) workshop->WorkshopCamera->SetActive(on);
}
}  // namespace

void WorkshopStoreService::StartService() {
    if (WorkshopManager* workshop = WorkshopManager::Instance()) workshop->SetWorkshopActiveInstant(true);
    if (ClientManager* clients = ClientManager::Instance()) clients->IsJobClientsSpawningEnabled = true;
}

void WorkshopStoreService::StopService() {
    if (WorkshopManager* workshop = WorkshopManager::Instance()) workshop->SetWorkshopActiveInstant(false);
}

void WorkshopStoreService::PlayUnlockSequence() {
    auto show = engine::tween::NewSequence();
    show.InsertCallback(0.f,
                        [] {
                            SetMainCanvas(false);
                            if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::COMPLETED);
                            // Closed again even if StartService has already opened it; otherwise
                            // the opening at 0.5 s would have nothing to show.
                            if (WorkshopManager* workshop = WorkshopManager::Instance())
                                workshop->SetWorkshopActiveInstant(false);
                            ShowWorkshopCamera(true);
                        })
        .InsertCallback(openAt,
                        [] {
                            if (WorkshopManager* workshop = WorkshopManager::Instance()) {
                                // The workshop has to be active before its own opening sequence is
                                // played on it.
                                workshop->SetWorkshopActiveInstant(true);
                                workshop->PlayShowWorkshopSequence();
                            }
                        })
        .InsertCallback(showEndsAt, [] {
            // The canvas hidden at 0 s comes back only here, at 4 s, so a longer opening needs a
            // later showEndsAt.
            SetMainCanvas(true);
            ShowWorkshopCamera(false);
        });
}

}  // namespace game
