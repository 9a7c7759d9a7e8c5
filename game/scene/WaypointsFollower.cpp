/*
 * Checks the scene's setup, then drives the follower along the waypoints with one path tween.
 * CreateWaypointsFollow starts that tween, and Pause and Resume act on the same `tweener`.
 */
#include "game/scene/WaypointsFollower.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void WaypointsFollower::Configure(engine::Fields& f) {
    f("follower", follower)("waypoints", waypoints)("duration", duration)("pathType", pathType)("pathMode", pathMode)(
        "resolution", resolution);
}

std::string WaypointsFollower::ContentProblem() const {
    if (!follower) return "no follower";
    if (waypoints.empty()) return "no waypoints";
    if (std::any_of(waypoints.begin(), waypoints.end(), [](const auto& w) { return !w; })) return "a missing waypoint";
    return "";
}

void WaypointsFollower::CreateWaypointsFollow() {
    // A failed check returns before the kill, so a follow already under way keeps running.
    if (const std::string problem = ContentProblem(); !problem.empty()) {
        engine::Log::Error("{}: WaypointsFollower has {}", gameObject()->name(), problem);
        return;
    }
    tweener.Kill();
    // Positions are read before the follower moves, so the path stays right even if a waypoint is
    // its child. Waypoints moved later don't bend the path.
    std::vector<engine::Vec3> path;
    path.reserve(waypoints.size());
    for (const auto& w : waypoints) path.push_back(w->transform()->position());
    engine::Transform* moved = follower->transform();
    moved->SetPosition(path.front());
    tweener = engine::tween::DOPath(
        moved, std::move(path), duration, pathType, resolution, [](int) { engine::Log::Info("OnWaypointChange"); },
        pathMode);
}

void WaypointsFollower::Pause() { tweener.Pause(); }

void WaypointsFollower::Resume() { tweener.Play(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::WaypointsFollower)
