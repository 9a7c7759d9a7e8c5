#pragma once
// The workshop's scenery: a plain wall while it is shut, the wall with the workshop opening,
// its doors, mechanic and banner once it is open. Repair jobs do not run in this game;
// only the opening can be shown.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class WorkshopManager : public Singleton<WorkshopManager> {
    ENGINE_COMPONENT(WorkshopManager)
public:
    static constexpr float doorsOpenTime = 1.f;

    engine::Ref<engine::GameObject> PlainWall;
    engine::Ref<engine::GameObject> WorkshopWall;
    engine::Ref<engine::GameObject> Doors;
    engine::Vec3 DoorsClosedPosition{0};
    engine::Vec3 DoorsOpenPosition{0};
    engine::Ref<engine::GameObject> Mechanic;
    engine::Ref<engine::GameObject> Banner;
    // Hidden normally; shown during the opening show.
    engine::Ref<engine::GameObject> WorkshopCamera;

    void Configure(engine::Fields& f) override;

    void SetWorkshopActiveInstant(bool value);
    bool IsWorkshopActive() const { return active_; }
    // The doors from closed to open over a second.
    engine::Sequence PlayShowWorkshopSequence();

private:
    bool active_ = false;
};

}  // namespace game
