/*
 * Holds the vehicle on the lift's arm and moves the arm between two local heights, at once or by a
 * tween.
 */
#include "game/expansion/jobs/VehiclePoint.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/jobs/JobVehicle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::VehiclePoint)

void VehiclePoint::Configure(engine::Fields& f) {
    f("arm", arm)("armDownPositionY", armDownPositionY)("armUpPositionY", armUpPositionY)("jobVehicle", jobVehicle);
}

void VehiclePoint::SetVehicle(JobVehicle* vehicle) {
    jobVehicle = vehicle;
    if (vehicle && arm) vehicle->transform()->SetParent(arm->transform(), true);
}

// Reads the arm without a check, so callers must test it first, as both do.
engine::Vec3 VehiclePoint::ArmPosition(bool up) const {
    engine::Vec3 p = arm->transform()->localPosition();
    p.y = up ? armUpPositionY : armDownPositionY;
    return p;
}

void VehiclePoint::SetPositionInstant(bool up) {
    if (!arm) return;
    // A move still running would otherwise pull the arm away from the height set here.
    engine::tween::Kill(arm->transform());
    arm->transform()->SetLocalPosition(ArmPosition(up));
}

void VehiclePoint::StartChangePositionTween(bool up) {
    if (!arm) return;
    // Replaces a move in progress, so a reversal starts from the current height.
    engine::tween::Kill(arm->transform());
    engine::tween::DOLocalMove(arm->transform(), ArmPosition(up), armMoveTime);
}

}  // namespace game
