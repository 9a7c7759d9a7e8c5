/*
 * Registers a surface with the scene's navigation system while it is enabled, and passes a build
 * request on to that system's rebuild.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshSurface::Configure(Fields& f) {
    std::string collect = collectObjects == CollectObjects::All ? "All" : "Children";
    f("collectObjects", collect)("layerMask", layerMask)("bakedMesh", bakedMesh);
    // Only the exact text All selects everything; any other value gives Children.
    collectObjects = collect == "All" ? CollectObjects::All : CollectObjects::Children;
}

bool NavMeshSurface::BuildNavMesh() { return scene()->System<NavMeshSystem>().Rebuild(); }

void NavMeshSurface::OnEnable() { scene()->System<NavMeshSystem>().Register(this); }
void NavMeshSurface::OnDisable() {
    // The lookup can come back null, and then there is nothing to leave.
    if (auto* s = scene()->FindSystem<NavMeshSystem>()) s->Unregister(this);
}

ENGINE_REGISTER_COMPONENT(NavMeshSurface)

}  // namespace engine
