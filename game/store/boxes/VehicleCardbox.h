#pragma once
// A box whose vehicle is too big to sit inside it: opening brings the vehicle out in
// front of the player, where it follows the view until it is placed on a vehicle spot;
// meanwhile the box sinks small and low in the hands. Closing or throwing hides the
// vehicle again.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/store/boxes/Cardbox.h"

namespace game {

class VehicleCardbox : public Cardbox {
    ENGINE_COMPONENT(VehicleCardbox)
public:
    static constexpr float showDelay = 0.5f;
    static constexpr float moveTime = 0.5f;
    static constexpr float scaleTime = 0.3f;
    static constexpr float openScale = 0.5f;
    // How far the open box sinks below its hold offset.
    static constexpr float openDrop = 1.f;

    // The opening or closing show runs: OPEN and CLOSE do nothing and THROW is not offered.
    bool whileOpenClose = false;
    engine::Vec3 originScale{1};

    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;
    void PlaceItem(Shelf* shelf) override;
    void ThrowAway(const engine::Vec3& dir) override;
    void Close() override;
    void Open() override;
    void Init(const GeneralProduct* pr, int number) override;
    void CloseAndHideVehicle(bool playCardboxMoveAnim);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine ScheduledShrink();
    void EndShow();
    static void RefreshActions(Interactable* shown);
    engine::RoutineHandle showRoutine = 0;
};

}  // namespace game
