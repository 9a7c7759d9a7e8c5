#pragma once
// A road vehicle that drives along a path laid in the scene: client cars and the delivery
// trucks. (The vehicle product that stands on a cupboard is game::Vehicle, another thing.)
// It is put at a path's start, follows it at its speed with its wheels spinning, and while
// its obstacle check is on it stops whenever something on the obstacle layers stands in
// the box ahead of it, and tries again 2 s later, as often as it takes. The box must lie
// clear of the vehicle's own colliders, or the vehicle would stop for itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SplineComputer;
class SplineFollower;
}  // namespace engine

namespace game {
class RotatingObject;
}

namespace game::systems {

class Vehicle : public engine::Component {
    ENGINE_COMPONENT(Vehicle)
public:
    static constexpr float obstacleRetryTime = 2.f;

    engine::Ref<engine::SplineFollower> splineFollower;
    float moveSpeed = 6.f;
    engine::Ref<engine::GameObject> startCheckObstaclesPoint;
    engine::Vec3 checkObstaclesBoxSize{1.6f, 1.2f, 1.2f};
    engine::LayerMask obstaclesMask = 0;
    bool isMoving = false;
    float checkObstaclesTimeout = 0;
    std::vector<engine::Ref<RotatingObject>> rotatingWheels;

    void Configure(engine::Fields& f) override;

    bool CheckObstacles() const { return checkObstacles_; }
    void SetCheckObstacles(bool value) { checkObstacles_ = value; }
    // At the path's start, facing along it, standing until StartMove.
    void SetFollowedPath(engine::SplineComputer* path);
    void StartMove(bool checkObstacles);
    void StopMove();
    void StopMoveBecauseOfObstacle();
    void ClearFollowingPath();
    void SetWheelsRotate(bool value);
    // Something on the obstacle layers (triggers too) stands in the box ahead.
    bool ObstacleAhead() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    engine::SplineFollower* Follower();

private:
    bool checkObstacles_ = false;
    bool wheelsFound_ = false;
};

}  // namespace game::systems
