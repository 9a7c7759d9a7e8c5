/*
 * Connects an agent component to the scene's NavMeshSystem, which finds its paths and takes it in
 * and out as the component is enabled and disabled. The agent itself records where it was sent,
 * and only once the system has accepted the path.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshAgent::Configure(Fields& f) {
    f("speed", speed)("angularSpeed", angularSpeed)("acceleration", acceleration)("stoppingDistance", stoppingDistance)(
        "radius", radius)("height", height)("updatePosition", updatePosition)("updateRotation", updateRotation);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    NavMeshPath p;
    if (!CalculatePath(target, p)) return false;
    if (!scene()->System<NavMeshSystem>().ApplyPath(this, p)) return false;
    // Set last, so a refused target leaves this field as it was. The target itself is kept, not
    // the end of the path, which may fall short of it.
    destination_ = target;
    return true;
}

bool NavMeshAgent::CalculatePath(const Vec3& target, NavMeshPath& path) {
    return scene()->System<NavMeshSystem>().CalculatePathFor(this, target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!scene()->System<NavMeshSystem>().ApplyPath(this, path)) return false;
    // A ready-made path brings no target, so its last corner serves as one; an empty path keeps
    // the earlier destination.
    if (!path_.corners.empty()) destination_ = path_.corners.back();
    return true;
}

void NavMeshAgent::ResetPath() {
    if (auto* s = scene()->FindSystem<NavMeshSystem>()) s->ClearPath(this);
}

bool NavMeshAgent::Warp(const Vec3& position) { return scene()->System<NavMeshSystem>().Warp(this, position); }

void NavMeshAgent::OnEnable() { scene()->System<NavMeshSystem>().Register(this); }
void NavMeshAgent::OnDisable() {
    // FindSystem's result is tested, so without a system there is nothing to leave.
    if (auto* s = scene()->FindSystem<NavMeshSystem>()) s->Unregister(this);
}

ENGINE_REGISTER_COMPONENT(NavMeshAgent)

}  // namespace engine
