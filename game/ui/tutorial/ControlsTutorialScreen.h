#pragma once
// The controls introduction of the very first run: it asks the player to drag the look
// area, then to move, and once both were done it closes and starts the tutorial.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseUIScreen.h"

namespace game {

enum class ControlsTutorialState { NONE = 0, DRAG = 1, MOVE = 2, DONE = 3 };

class ControlsTutorialScreen : public BaseUIScreen {
    ENGINE_COMPONENT(ControlsTutorialScreen)
public:
    ControlsTutorialState state = ControlsTutorialState::NONE;
    float startTime = 0.f;
    engine::Ref<engine::GameObject> MoveScreen;
    engine::Ref<engine::GameObject> DragScreen;
    // How long each phase stays after the player has done it.
    float infoTime = 1.f;

    void Configure(engine::Fields& f) override;

    void Show() override;
    void OnDragged(engine::Vec2 drag);
    engine::Routine ScheduledHide(float time);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
