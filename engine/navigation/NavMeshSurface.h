#pragma once
// Marks what the navigation mesh is built from: the non-trigger colliders on this
// object and its children (or, with collectObjects "All", in the whole scene) whose
// layer is in layerMask. Floors become walkable; walls, shelves and counters stand in
// the way. Moving bodies, character controllers and agents are never part of it.
// BuildNavMesh rebuilds the scene's mesh from every surface now. bakedMesh names a mesh
// kept in the content folder ("Scenes/Game.navmesh"), taken instead of a build whenever
// it was baked from the same shapes and settings (storegame --bake-navmesh writes it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace engine {

class NavMeshSurface : public Component {
    ENGINE_COMPONENT(NavMeshSurface)
public:
    enum class CollectObjects { Children, All };
    CollectObjects collectObjects = CollectObjects::Children;
    LayerMask layerMask = Layers::All;
    std::string bakedMesh;

    void Configure(Fields& f) override;
    bool BuildNavMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
