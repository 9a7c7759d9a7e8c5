#pragma once
// A lift of the workshop: its arm carries a job's vehicle up while the vehicle is repaired
// and down again once the job is done.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class JobVehicle;

class VehiclePoint : public engine::Component {
    ENGINE_COMPONENT(VehiclePoint)
public:
    static constexpr float armMoveTime = 0.3f;

    engine::Ref<engine::GameObject> arm;
    // The arm's local heights.
    float armDownPositionY = 0.f;
    float armUpPositionY = 1.6f;
    engine::Ref<game::JobVehicle> jobVehicle;

    void Configure(engine::Fields& f) override;

    // The vehicle rides on the arm from here on, where it stands now.
    void SetVehicle(JobVehicle* vehicle);
    void SetPositionInstant(bool up);
    void StartChangePositionTween(bool up);

private:
    // The arm's local position at its lower or upper height; x and z stay.
    engine::Vec3 ArmPosition(bool up) const;
};

}  // namespace game
