/*
 * Moves a vehicle along a spline by switching its follower on and off. SetFollowedPath places it
 * at the start and leaves it standing, and StartMove sets it going. While the obstacle check is
 * on, FixedUpdate decides at each physics step whether to drive or stop, and after a stop it waits
 * until Update has counted the timeout down. Stopping keeps the path and the place on it, so the
 * vehicle goes on from where it stood.
 */
#include "game/expansion/cars/Vehicle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"
#include "game/scene/RotatingObject.h"

namespace game::systems {

namespace {
// A layer mask written as layer names or numbers: ["Player", 6].
engine::LayerMask ReadMask(const nlohmann::json& j) {
    // A bare number is the finished mask, while a number inside an array is a layer's index: 64
    // and [6] both mean layer 6.
    if (j.is_number_unsigned()) return j.get<engine::LayerMask>();
    engine::LayerMask mask = 0;
    if (!j.is_array()) return mask;
    for (const auto& layer : j) {
        const int n = layer.is_number_integer() ? layer.get<int>()
                      : layer.is_string()       ? engine::Layers::NameToLayer(layer.get<std::string>())
                                                : -1;
        // An entry that is neither a number nor a string arrives here as -1. A bad entry is logged
        // and skipped, and the others still count.
        if (n >= 0 && n < 32) mask |= engine::Layers::Bit(n);
        else engine::Log::Error("vehicle: no layer {}", layer.dump());
    }
    return mask;
}
}  // namespace

void Vehicle::Configure(engine::Fields& f) {
    f("splineFollower", splineFollower)("moveSpeed", moveSpeed)("startCheckObstaclesPoint", startCheckObstaclesPoint)(
        "checkObstaclesBoxSize", checkObstaclesBoxSize);
    nlohmann::json mask;
    f("obstaclesMask", mask);
    // When the key is absent the value stays null and the present mask is kept.
    if (!mask.is_null()) obstaclesMask = ReadMask(mask);
}

void Vehicle::Awake() {
    if (!splineFollower) splineFollower = GetComponent<engine::SplineFollower>();
    if (engine::SplineFollower* follower = Follower()) follower->follow = false;
}

engine::SplineFollower* Vehicle::Follower() {
    if (!splineFollower) splineFollower = GetComponent<engine::SplineFollower>();
    return splineFollower.get();
}

void Vehicle::SetFollowedPath(engine::SplineComputer* path) {
    engine::SplineFollower* follower = Follower();
    if (!follower) return;
    if (path) {
        // The path is rebuilt before it is sampled, so that the start is taken from its current
        // shape.
        path->Rebuild();
        const engine::SplineComputer::Sample start = path->Evaluate(0);
        transform()->SetPosition(start.position);
        // The height is dropped from the direction, so the vehicle stands level even where the
        // path begins on a slope.
        transform()->SetRotation(engine::math::LookRotation({start.forward.x, 0.f, start.forward.z}));
    }
    follower->SetSpline(path);
    // The speed is copied here; a later change of moveSpeed reaches the follower only with the
    // next call.
    follower->followSpeed = moveSpeed;
    follower->follow = false;
}

void Vehicle::StartMove(bool checkObstacles) {
    if (engine::SplineFollower* follower = Follower()) follower->follow = true;
    checkObstacles_ = checkObstacles;
    isMoving = true;
    SetWheelsRotate(true);
}

void Vehicle::StopMove() {
    // The obstacle check is left as it was. While it is on, the next FixedUpdate with no timeout
    // running and a clear box starts the vehicle again, so a caller who wants it to stay put must
    // switch the check off too.
    if (engine::SplineFollower* follower = Follower()) follower->follow = false;
    isMoving = false;
    SetWheelsRotate(false);
}

void Vehicle::StopMoveBecauseOfObstacle() {
    StopMove();
    checkObstaclesTimeout = obstacleRetryTime;
}

void Vehicle::ClearFollowingPath() {
    if (engine::SplineFollower* follower = Follower()) follower->SetSpline(nullptr);
}

void Vehicle::SetWheelsRotate(bool value) {
    // The search runs once, inactive children included, and only when no wheels were listed
    // beforehand. The flag also spares a vehicle without wheels from searching at every start and
    // stop.
    if (!wheelsFound_) {
        wheelsFound_ = true;
        if (rotatingWheels.empty())
            for (RotatingObject* wheel : gameObject()->GetComponentsInChildren<RotatingObject>(true))
                rotatingWheels.emplace_back(wheel);
    }
    for (const auto& wheel : rotatingWheels)
        if (wheel) wheel->SetEnabled(value);
}

bool Vehicle::ObstacleAhead() const {
    const engine::Transform* at = startCheckObstaclesPoint ? startCheckObstaclesPoint->transform() : transform();
    // The overlap takes half sizes: a box of 1.6 by 1.2 by 1.2 is passed as 0.8, 0.6, 0.6. The
    // place comes from the check point, but the rotation is the vehicle's own.
    return !engine::Physics::OverlapBox(scene(), at->position(), checkObstaclesBoxSize * 0.5f, transform()->rotation(),
                                        obstaclesMask, engine::Physics::Q::Collide)
                .empty();
}

// The test runs in the physics step, as the obstacles' colliders move there.
void Vehicle::FixedUpdate() {
    // During the timeout nothing is tested, so a vehicle stays stopped for the whole wait even if
    // the way clears sooner.
    if (!checkObstacles_ || checkObstaclesTimeout > 0) return;
    if (ObstacleAhead()) StopMoveBecauseOfObstacle();
    else StartMove(true);
}

void Vehicle::Update() {
    if (checkObstaclesTimeout > 0) checkObstaclesTimeout -= engine::Time::deltaTime();
}

}  // namespace game::systems
