#pragma once
// A tutorial NPC the player can tap for a short dialog with one answer; the talk step
// makes it tappable and completes when the dialog ends.
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Outline;
}

namespace game {

class ClientModel;

class TalkableClient : public Interactable {
    ENGINE_COMPONENT(TalkableClient)
public:
    engine::Ref<ClientModel> clientModel;
    engine::Ref<engine::GameObject> dialogCamera;
    bool oneTimeDialog = false;
    // Its own outline ("outline" in content), on while it has the focus.
    engine::Ref<engine::Outline> npcOutline;
    bool isDialogActive = false;
    engine::Event<> DialogFinished;

    void Configure(engine::Fields& f) override;

    void ShowOutlineImpl(bool on) override;
    void OnInteractionAction(InteractionSystem* context) override;
    void StartDialog();
    void EndDialog();
    void SetCanInteract(bool value) { CanInteract = value; }

protected:
    void Start() override;
};

}  // namespace game
