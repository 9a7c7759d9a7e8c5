/*
 * Runs a short dialog between the player and an NPC, from the tap to the single answer.
 * StartDialog blocks further taps, turns the NPC to the player, switches the camera and hands the
 * dialog screen a callback; that callback leads to EndDialog, which undoes these changes and
 * raises DialogFinished.
 */
#include "game/tutorial/TalkableClient.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/people/ClientModel.h"
#include "game/player/PlayerObject.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/screens/DialogScreen.h"

namespace game {

namespace {
MainUIManager* Ui() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->mainUIManager.get() : nullptr;
}
}  // namespace

void TalkableClient::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("clientModel", clientModel)("dialogCamera", dialogCamera)("oneTimeDialog", oneTimeDialog)("outline", npcOutline);
}

void TalkableClient::Start() {
    if (clientModel) clientModel->PlayIdle();
    // The NPC starts out not tappable; SetCanInteract has to enable it.
    CanInteract = false;
    if (npcOutline) npcOutline->SetEnabled(false);
}

void TalkableClient::ShowOutlineImpl(bool on) {
    if (npcOutline) npcOutline->SetEnabled(on);
    ReadyForInteraction = on;
}

void TalkableClient::OnInteractionAction(InteractionSystem*) {
    engine::Log::Info("talkable client interaction");
    StartDialog();
}

void TalkableClient::StartDialog() {
    CanInteract = false;
    isDialogActive = true;
    if (const PlayerManager* players = PlayerManager::Instance())
        if (const PlayerObject* player = players->GetPlayerObject()) {
            engine::Vec3 toPlayer = player->transform()->position() - transform()->position();
            // Dropping the height keeps the NPC upright: a player at (3, 1.7, 4) and an NPC at (1,
            // 0, 4) give the direction (2, 0, 0). If both stand on the same spot the vector is
            // zero and gives no direction, so the NPC keeps its facing.
            toPlayer.y = 0;
            if (toPlayer.x != 0.f || toPlayer.z != 0.f) transform()->SetForward(toPlayer);
        }
    if (dialogCamera) dialogCamera->SetActive(true);
    MainUIManager* ui = Ui();
    if (!ui) return;
    ui->HideControls();
    if (ui->DialogScreen) {
        // The screen may keep the callback longer than this NPC lives; the Ref turns a late answer
        // into a no-op.
        const engine::Ref<TalkableClient> self(this);
        ui->DialogScreen->Show();
        ui->DialogScreen->SetContext({"NPC_DIALOG_0", "NPC_DIALOG_OPTION_0", [self] {
                                          if (self) self->EndDialog();
                                      }});
    }
}

void TalkableClient::EndDialog() {
    isDialogActive = false;
    // A one-time NPC stays untappable after its dialog until SetCanInteract enables it again.
    CanInteract = !oneTimeDialog;
    if (dialogCamera) dialogCamera->SetActive(false);
    if (MainUIManager* ui = Ui()) {
        ui->ShowControls();
        if (ui->DialogScreen) ui->DialogScreen->Hide();
    }
    // Raised last, so listeners find the dialog closed and the controls back, and a value they
    // give to CanInteract is not overwritten here.
    DialogFinished.Raise();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TalkableClient)
