#pragma once
// The navigation mesh of one scene and the registry of what uses it: the surfaces it is
// cut from (NavMeshBuilder, over Recast), the agents that walk it (NavMeshCrowd, over
// Detour's crowd) and the obstacles. The mesh is built from the scene's NavMeshSurface
// objects the first time anything needs it, and again on Rebuild (after walls or furniture
// move); carving obstacles that appear, vanish or move ask for a rebuild themselves. A
// surface may name a mesh baked beforehand: when its hash is that of what the mesh would be
// cut from now, it is taken instead of a build. Agents move once a frame, after the routines.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/navigation/NavMeshTypes.h"

class dtCrowd;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class Scene;

class NavMeshSystem : public SceneSystem {
public:
    explicit NavMeshSystem(Scene& scene);
    ~NavMeshSystem() override;

    int Order() const override { return 50; }
    void OnAfterRoutines(Scene&, float deltaTime) override;
    void OnRender(Scene&) override;
    void OnComponentRemoved(Component* c) override;

    NavMeshBuildSettings settings;

    // Builds the mesh from the surfaces now; false (logged) when nothing walkable came out.
    bool Rebuild();
    bool HasNavMesh() const;
    int PolygonCount() const;
    // Whether the mesh now was taken from a baked copy rather than built, and the hash of
    // what it was cut from.
    bool MeshWasBaked() const;
    uint64_t MeshInputHash() const;
    // Writes the mesh now, with that hash, for a surface's bakedMesh; false (logged) when
    // there is no mesh or the file cannot be written.
    bool WriteBakedMesh(const std::filesystem::path& path) const;

    // From the mesh point nearest `from` to the one nearest `to`; true for a complete or
    // partial path, false (status invalid) when either end is off the mesh.
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, int areaMask = -1);
    bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask = -1);

    // Moves the agents by `deltaTime`; the frame does this on its own.
    void UpdateAgents(float deltaTime);
    void SetDebugDraw(bool on) { debugDraw_ = on; }
    // The Detour crowd under the agents (none before the first mesh), for tools that
    // measure the library against this layer.
    const dtCrowd* crowd() const;

    // For the components.
    void Register(NavMeshSurface* s);
    void Unregister(NavMeshSurface* s);
    void Register(NavMeshObstacle* o);
    void Unregister(NavMeshObstacle* o);
    void Register(NavMeshAgent* a);
    void Unregister(NavMeshAgent* a);
    bool CalculatePathFor(NavMeshAgent* a, const Vec3& target, NavMeshPath& path);
    bool ApplyPath(NavMeshAgent* a, const NavMeshPath& path);
    void ClearPath(NavMeshAgent* a);
    bool Warp(NavMeshAgent* a, const Vec3& position);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool debugDraw_ = false;
};

}  // namespace engine
