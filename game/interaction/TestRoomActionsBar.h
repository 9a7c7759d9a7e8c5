#pragma once
// A stand-in for the in-game screen's actions bar in the test room, which has no screens:
// it fills its buttons with the carried object's actions on every grab and empties them
// on every release, by the same rule as the real bar (a button per action while there
// are buttons, the rest hidden).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ActionButton;
class ActionData;
class GrabbedObject;

class TestRoomActionsBar : public engine::Component {
    ENGINE_COMPONENT(TestRoomActionsBar)
public:
    std::vector<engine::Ref<ActionButton>> buttons;

    void Configure(engine::Fields& f) override;
    void Show(const std::vector<const ActionData*>* list);

protected:
    void Start() override;

private:
    void Grabbed(GrabbedObject* obj);
    void Released(GrabbedObject* obj);
};

}  // namespace game
