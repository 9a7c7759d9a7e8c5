#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshAgent::Configure(Fields& f) {
    f("speed", speed)("angularSpeed", angularSpeed)("acceleration", acceleration)("stoppingDistance",
                                                                                  stoppingDistance)(
        "radius", radius)("height", height)("updatePosition", updatePosition)("updateRotation", updateRotation);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    NavMeshPath p;
    if (!CalculatePath(target, p)) return false;
    destination_ = target;
    return SetPath(p);
}

bool NavMeshAgent::CalculatePath(const Vec3& target, NavMeshPath& path) {
    return scene()->System<NavMeshSystem>().CalculatePathFor(this, target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) { return scene()->System<NavMeshSystem>().ApplyPath(this, path); }

void NavMeshAgent::ResetPath() {
    if (auto* s = scene()->FindSystem<NavMeshSystem>()) s->ClearPath(this);
}

bool NavMeshAgent::Warp(const Vec3& position) { return scene()->System<NavMeshSystem>().Warp(this, position); }

void NavMeshAgent::OnEnable() { scene()->System<NavMeshSystem>().Register(this); }
void NavMeshAgent::OnDisable() {
    if (auto* s = scene()->FindSystem<NavMeshSystem>()) s->Unregister(this);
}

ENGINE_REGISTER_COMPONENT(NavMeshAgent)

}  // namespace engine
