#pragma once
// The in-game display of normal play: the contextual action buttons of the focused or
// carried object and the end-of-day button.
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class ActionButton;
class ActionData;

class ActionsScreen : public BaseUIScreen {
    ENGINE_COMPONENT(ActionsScreen)
public:
    engine::Ref<engine::GameObject> ActionContainer;
    std::vector<engine::Ref<ActionButton>> ActionButtons;
    engine::Ref<engine::GameObject> EndDayAction;

    void Configure(engine::Fields& f) override;

    // None hides the container; otherwise button k shows action k while there is one.
    void ShowActions(const std::vector<const ActionData*>* actions);
    void ShowEndDay(bool flag);
};

}  // namespace game
