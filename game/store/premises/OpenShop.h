#pragma once
// The open/closed sign at the entrance: a tap opens a closed store and closes an open one.
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/Interactable.h"

namespace game {

class PlateModel;

class OpenShop : public Interactable {
    ENGINE_COMPONENT(OpenShop)
public:
    bool shopOpen = false;
    engine::Ref<PlateModel> innerModelOpened;
    engine::Ref<PlateModel> innerModelClosed;
    // Offered while the store is open.
    ActionData closeAction{ActionType::OPEN_SHOP, "ACTION_CLOSE_SHOP"};
    engine::Event<> OnOpen;
    engine::Event<> OnClose;

    void Configure(engine::Fields& f) override;

    void ShowOpened(bool flag);
    void SetCanInteract(bool value) { CanInteract = value; }
    void OnInteractionAction(InteractionSystem* context) override;
    const ActionData* GetDefaultAction(InteractionSystem* context) override;
};

}  // namespace game
