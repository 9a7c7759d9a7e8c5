/*
 * Two events drive a row of buttons: a grab lists the carried object's actions, a throw passes no
 * list, and both end in Show, which alone switches the buttons on and off.
 */
#include "game/interaction/TestRoomActionsBar.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/GrabbedObject.h"
#include "game/interaction/InteractionSystem.h"

namespace game {

void TestRoomActionsBar::Configure(engine::Fields& f) { f("buttons", buttons); }

void TestRoomActionsBar::Start() {
    if (InteractionSystem* system = InteractionSystem::Instance()) {
        system->OnObjectGrabbed.Add(this, &TestRoomActionsBar::Grabbed);
        system->OnGrabbedThrowed.Add(this, &TestRoomActionsBar::Released);
    }
    Show(nullptr);
}

void TestRoomActionsBar::Grabbed(GrabbedObject* obj) {
    const auto list = obj ? obj->GetAvailableActions(InteractionSystem::Instance()) : std::vector<const ActionData*>{};
    Show(&list);
}

void TestRoomActionsBar::Released(GrabbedObject*) { Show(nullptr); }

void TestRoomActionsBar::Show(const std::vector<const ActionData*>* list) {
    // The loop runs over the buttons, so actions beyond the last button are not shown: with three
    // buttons, two actions leave the third hidden, and a null list hides them all.
    for (size_t i = 0; i < buttons.size(); ++i) {
        ActionButton* button = buttons[i].get();
        if (!button) continue;
        const bool shown = list && i < list->size();
        button->gameObject()->SetActive(shown);
        if (shown) button->Init((*list)[i]);
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TestRoomActionsBar)
