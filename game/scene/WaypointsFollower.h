#pragma once
// Sends an object along a path through the waypoints set in the scene, when asked (a
// scene notice may ask; nothing in the game does). Every waypoint passed writes
// "OnWaypointChange" to the log.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

class WaypointsFollower : public engine::Component {
    ENGINE_COMPONENT(WaypointsFollower)
public:
    engine::Ref<engine::GameObject> follower;                // its transform moves
    std::vector<engine::Ref<engine::GameObject>> waypoints;  // their transforms, in order
    float duration = 1;
    engine::tween::PathType pathType = engine::tween::PathType::Linear;
    engine::tween::PathMode pathMode = engine::tween::PathMode::Full3D;
    int resolution = 10;
    engine::Tween tweener;

    void Configure(engine::Fields& f) override;
    std::string ContentProblem() const;

    // Starts the follow from the first waypoint; a follow under way is stopped where it
    // is first, so two never drive the follower at once.
    void CreateWaypointsFollow();
    void Pause();
    void Resume();
};

}  // namespace game
