/*
 * Builds and keeps one scene's Detour navigation mesh and moves agents across it. Registered
 * surfaces supply colliders, which become the build input; the input's hash picks a matching baked
 * mesh or a fresh build, and Replace swaps the result in and refills the crowd. Changes to
 * surfaces or carving obstacles only set the dirty flag, and the next call to EnsureMesh does the
 * rebuild. Each frame checks the carving obstacles, brings the mesh up to date, puts back agents
 * that were moved from outside, then steps the crowd. The NavMeshSystem methods are a thin layer
 * over Impl, which holds the shared state.
 */
#include "engine/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Debug.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCrowd.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using NavMeshPtr = std::unique_ptr<dtNavMesh, decltype([](dtNavMesh* m) { dtFreeNavMesh(m); })>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, decltype([](dtNavMeshQuery* q) { dtFreeNavMeshQuery(q); })>;

// Room for the polygons of one path. Detour fills a longer one from the start polygon onward, so
// it comes back short of the goal and is reported as partial.
constexpr int kMaxPathPolys = 2048;
// Room for the corners of one path, three floats each, so the buffer holds 768 floats.
constexpr int kMaxCorners = 256;
// Nodes one search may open. When they run out, findPath gives the path to the best polygon it
// reached, which CalculatePath reports as partial.
constexpr int kMaxQueryNodes = 4096;

}  // namespace

// The state behind the system. The component pointers are not owned here: each one has to be
// unregistered before its component dies.
struct NavMeshSystem::Impl {
    // What a carving obstacle was like when the mesh was last cut, to tell when it must be
    // cut again.
    struct Carver {
        // Kept for obstacles that do not carve too, so that switching carving on or off shows up
        // as a difference from the last build.
        bool carvedAtBuild = false;
        Vec3 builtPos{0};
        Quat builtRot{1, 0, 0, 0};
    };

    Scene& scene;
    NavMeshSystem& self;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::unordered_map<NavMeshObstacle*, Carver> carvers;
    // The order of these three matters: members are destroyed in reverse, so the crowd goes first,
    // then the query, then the mesh they both work on. Mesh and query are set together or are both
    // null.
    NavMeshPtr mesh;
    QueryPtr query;
    NavMeshCrowd crowd;
    dtQueryFilter filter;
    // Slots in the crowd. It doubles when needed and never shrinks, so later rebuilds start from
    // the size already reached.
    int capacity = 64;
    // True from the start, so the first caller of EnsureMesh triggers the first build.
    bool dirty = true;
    // The mesh now, as Detour data, and the hash of what it was cut from.
    std::vector<unsigned char> meshData;
    uint64_t meshInputHash = 0;
    bool meshFromBake = false;
    // Baked meshes read so far, by resource name: read once, however often the mesh is rebuilt.
    std::unordered_map<std::string, std::optional<NavMeshBake>> bakes;

    // Only polygons carrying the builder's walkable flag pass the filter, and no flag shuts one
    // out. Queries and crowd share this one filter.
    Impl(Scene& s, NavMeshSystem& sys) : scene(s), self(sys) {
        filter.setIncludeFlags(NavMeshBuilder::kWalkableFlag);
        filter.setExcludeFlags(0);
    }

    const NavMeshBuildSettings& settings() const { return self.settings; }

    // Called ahead of work that needs a current mesh. It may replace mesh, query and crowd, so
    // anything read from them has to be read afterwards.
    void EnsureMesh() {
        if (dirty) Rebuild();
    }

    // ---- building ----------------------------------------------------------------------

    std::vector<Collider*> Sources() const {
        // Colliders in the order they are found, each once: two surfaces may overlap, as when one
        // collects "All" and another its children.
        std::vector<Collider*> out;
        for (NavMeshSurface* s : surfaces) {
            if (!s->isActiveAndEnabled()) continue;
            const auto found = s->collectObjects == NavMeshSurface::CollectObjects::All
                                   ? scene.FindObjectsOfType<Collider>()
                                   : s->gameObject()->GetComponentsInChildren<Collider>();
            for (Collider* c : found) {
                // Triggers do not block anything, and an object on its way out must not leave its
                // shape in the new mesh.
                if (!c->isActiveAndEnabled() || c->isTrigger || c->gameObject()->IsDestroying()) continue;
                if (!(s->layerMask & Layers::Bit(c->gameObject()->layer()))) continue;
                if (dynamic_cast<CharacterController*>(c)) continue;
                // Things that move on their own are not floor or walls.
                if (const Rigidbody* rb = c->attachedRigidbody(); rb && !rb->isKinematic()) continue;
                // The parents are searched as well, so a collider on a child of an agent does not
                // cut a hole under that agent.
                if (c->gameObject()->GetComponentInParent<NavMeshAgent>()) continue;
                if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
            }
        }
        return out;
    }

    // Turns a collider into world-space geometry for the builder. The input keeps copies, so it
    // does not depend on the collider afterwards.
    static NavMeshShape ShapeOf(const Collider* c) {
        NavMeshShape shape;
        shape.bounds = c->bounds();
        const Transform* t = c->transform();
        if (const auto* m = dynamic_cast<const MeshCollider*>(c)) {
            shape.kind = NavMeshShape::Kind::Mesh;
            shape.vertices.reserve(m->vertices().size());
            // The vertices keep their order, so the triangle indices can be copied as they are.
            // The centre offset is in local space and has to be added before the transform.
            for (const Vec3& v : m->vertices()) shape.vertices.push_back(t->TransformPoint(v + m->center));
            shape.triangles = m->triangles();
        } else if (const auto* sp = dynamic_cast<const SphereCollider*>(c)) {
            shape.kind = NavMeshShape::Kind::Sphere;
            const Vec3 s = glm::abs(t->lossyScale());
            // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at
            // scale (1, 2, 3) becomes 1.5.
            shape.radius = sp->radius * std::max({s.x, s.y, s.z});
            shape.centre = sp->WorldCenter();
        } else {
            // Boxes, and capsules by their box.
            const Bounds local = c->LocalBounds();
            shape.centre = t->TransformPoint(local.center);
            // A mirrored object has a negative scale; without the absolute value its half extents
            // would be negative too.
            shape.halfExtents = local.extents * glm::abs(t->lossyScale());
            shape.rotation = t->rotation();
        }
        return shape;
    }

    // Everything the mesh is cut from, as the builder takes it; the carving obstacles'
    // poses are noted for the check that tells when to cut again.
    NavMeshBuildInput GatherInput() {
        NavMeshBuildInput input;
        input.settings = settings();
        for (const Collider* c : Sources()) input.shapes.push_back(ShapeOf(c));
        for (NavMeshObstacle* o : obstacles) {
            // Noted for every obstacle before the carving test below. Skipping the others would
            // leave an old state behind, and CheckCarvers would ask for a rebuild every frame.
            Carver& st = carvers[o];
            st.carvedAtBuild = o->carving;
            st.builtPos = o->transform()->position();
            st.builtRot = o->transform()->rotation();
            if (!o->carving) continue;
            NavMeshCarving carving;
            carving.cylinder = o->shape == NavMeshObstacle::Shape::Capsule;
            o->Footprint(carving.corners, carving.bottom, carving.top);
            input.carvings.push_back(carving);
        }
        return input;
    }

    // The mesh kept beside the content for this very input, if a surface names one.
    const NavMeshBake* BakeFor(uint64_t hash) {
        // The first active surface whose baked mesh has this hash wins. A mesh baked from other
        // input is passed over without a warning, and the caller builds instead.
        for (const NavMeshSurface* s : surfaces) {
            if (!s->isActiveAndEnabled() || s->bakedMesh.empty()) continue;
            auto it = bakes.find(s->bakedMesh);
            if (it == bakes.end()) {
                const auto path = Resources::Locate(s->bakedMesh);
                // A failed read is stored as an empty entry, so a missing file is looked up and
                // warned about once, not on every rebuild.
                it = bakes.emplace(s->bakedMesh, path ? NavMeshBake::Read(*path) : std::nullopt).first;
                if (!it->second) Log::Warning("navigation mesh: no baked mesh {} to read", s->bakedMesh);
            }
            if (it->second && it->second->inputHash == hash) return &*it->second;
        }
        return nullptr;
    }

    // Builds right away, dirty or not. When no mesh comes out, the old one is dropped as well, so
    // agents never walk on a mesh that no longer fits the scene.
    bool Rebuild() {
        // Cleared before any work. Replace leads through InitCrowd to CalculatePath, which calls
        // EnsureMesh; with the flag still set that would start this build again without end. It
        // also means that a failed build is not repeated until something changes.
        dirty = false;
        const NavMeshBuildInput input = GatherInput();
        const uint64_t hash = input.Hash();
        std::optional<std::vector<unsigned char>> data;
        bool fromBake = false;
        if (const NavMeshBake* bake = BakeFor(hash)) {
            // Copied, because the cached bake must survive for later rebuilds while this data is
            // moved into meshData below.
            data = bake->data;
            fromBake = true;
        } else {
            data = NavMeshBuilder::Build(input);
        }
        if (!data) {
            Replace(nullptr, nullptr);
            return false;
        }
        // Detour frees the tile's data with its own allocator.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data->size()), DT_ALLOC_PERM));
        if (!copy) return Fail("Detour mesh");
        std::copy(data->begin(), data->end(), copy);
        NavMeshPtr nm(dtAllocNavMesh());
        // With DT_TILE_FREE_DATA the mesh owns the copy once init succeeds. Until then it belongs
        // to this function, which is why the failure branch frees it.
        if (!nm || dtStatusFailed(nm->init(copy, static_cast<int>(data->size()), DT_TILE_FREE_DATA))) {
            dtFree(copy);
            // A baked copy Detour cannot read is cut anew from the same input.
            if (fromBake) {
                Log::Warning("navigation mesh: the baked mesh cannot be read; building it");
                // Emptying the entries with this hash makes BakeFor find nothing on the second
                // run, so that run goes to the builder and the recursion ends there.
                for (auto& [name, b] : bakes)
                    if (b && b->inputHash == hash) b.reset();
                return Rebuild();
            }
            return Fail("Detour mesh");
        }
        QueryPtr q(dtAllocNavMeshQuery());
        if (!q || dtStatusFailed(q->init(nm.get(), kMaxQueryNodes))) return Fail("Detour query");
        // Stored only when mesh and query both exist, and before Replace, which clears these three
        // fields only when it is given no mesh.
        meshData = std::move(*data);
        meshInputHash = hash;
        meshFromBake = fromBake;
        Replace(std::move(nm), std::move(q));
        return true;
    }

    // Logs which step failed and leaves the system without a mesh. It always returns false, so
    // callers can return its result directly.
    bool Fail(const char* step) {
        Log::Error("navigation mesh: building the {} failed", step);
        Replace(nullptr, nullptr);
        return false;
    }

    // Swaps in a new mesh (or none) and puts the agents back on it.
    void Replace(NavMeshPtr nm, QueryPtr q) {
        // The crowd uses the old query and mesh, so it is cleared before either is freed; likewise
        // the query goes before the mesh.
        crowd.Clear();
        // The old indices mean nothing in the new crowd. An agent that finds no place there keeps
        // -1, and Update tries again to add it.
        for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
        query = std::move(q);
        mesh = std::move(nm);
        if (!mesh) {
            meshData.clear();
            meshInputHash = 0;
            meshFromBake = false;
            return;
        }
        InitCrowd();
    }

    // ---- crowd -------------------------------------------------------------------------

    static float ObstacleRadius(const NavMeshObstacle* o) {
        Vec3 corners[4];
        float y0, y1;
        o->Footprint(corners, y0, y1);
        // Corners 0 and 2 are taken as opposite, so their midpoint is the centre and the radius
        // reaches a corner. A footprint of 2 by 1 gives about 1.12, the circle around the whole
        // box. Height is left out of the distance.
        const Vec3 c = (corners[0] + corners[2]) * 0.5f;
        return std::max(glm::distance(Vec3(c.x, 0, c.z), Vec3(corners[0].x, 0, corners[0].z)), 0.01f);
    }

    // Fills a fresh crowd for the present mesh: obstacles first, then agents, which get their
    // unfinished paths back.
    void InitCrowd() {
        // One slot more than is registered. With 70 agents and 10 obstacles 81 are needed, so a
        // capacity of 64 doubles to 128.
        int needed = static_cast<int>(agents.size() + obstacles.size()) + 1;
        while (capacity < needed) capacity *= 2;
        // Detour's crowd sizes its neighbour grid and its placement search by the largest radius,
        // so the widest agent or uncarved obstacle has to be known before the reset.
        float maxRadius = settings().agentRadius;
        for (const NavMeshAgent* a : agents) maxRadius = std::max(maxRadius, a->radius);
        for (const NavMeshObstacle* o : obstacles)
            if (!o->carving) maxRadius = std::max(maxRadius, ObstacleRadius(o));
        if (!crowd.Reset(mesh.get(), query.get(), &filter, capacity, maxRadius)) return;
        for (NavMeshObstacle* o : obstacles)
            if (!o->carving) AddObstacle(o);
        for (NavMeshAgent* a : agents) {
            // Growing is turned off here because it would call InitCrowd from within itself; the
            // capacity was made large enough above.
            if (!AddAgent(a, false)) continue;
            // The mesh changed under it: walk the new way to the same place.
            if (a->hasPath_ && !a->arrived_) {
                NavMeshPath p;
                // Polygon references belong to the mesh they came from, so the stored path cannot
                // be reused and is worked out again from the destination.
                if (CalculatePath(Position(a), a->destination_, p, -1)) ApplyPath(a, p);
                else ClearPath(a);
            }
        }
    }

    // Finds the closest walkable polygon inside a box reaching `ext` to either side of p. Detour
    // reports success even when the box is empty, so the reference is tested as well.
    bool Nearest(const Vec3& p, const Vec3& ext, dtPolyRef& ref, Vec3& out) const {
        ref = 0;
        if (!query) return false;
        float nearest[3];
        if (dtStatusFailed(query->findNearestPoly(&p.x, &ext.x, &filter, &ref, nearest)) || !ref) return false;
        out = Vec3(nearest[0], nearest[1], nearest[2]);
        return true;
    }

    // How far off the mesh a point may be and still count as on it: 2 units sideways and one agent
    // height up or down.
    Vec3 AgentExtents() const { return {2.f, settings().agentHeight, 2.f}; }

    // Puts the agent in the crowd at the mesh point nearest its transform. False means there is no
    // crowd, no mesh within reach or no free slot.
    bool AddAgent(NavMeshAgent* a, bool mayGrow = true) {
        if (!crowd) return false;
        dtPolyRef ref;
        Vec3 at;
        if (!Nearest(a->transform()->position(), AgentExtents(), ref, at)) return false;
        if (crowd.Add(a, at)) return true;
        if (!mayGrow) return false;
        // The crowd was full. Its size is fixed when it is set up, so it is made anew at twice the
        // capacity.
        capacity *= 2;
        InitCrowd();  // re-adds every agent, this one included
        return a->crowdIndex_ >= 0;
    }

    // Puts an obstacle that does not carve into the crowd, for agents to steer around. With no
    // mesh near its foot it is left out.
    void AddObstacle(NavMeshObstacle* o) {
        if (!crowd) return;
        Vec3 corners[4];
        float y0, y1;
        o->Footprint(corners, y0, y1);
        const float radius = ObstacleRadius(o);
        const float height = std::max(y1 - y0, 0.1f);
        const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        dtPolyRef ref;
        Vec3 at;
        if (!Nearest(Vec3(centre.x, y0, centre.z), Vec3(radius + 1.f, height, radius + 1.f), ref, at)) return;
        // Only the height comes from the mesh. The obstacle keeps its own x and z, since the
        // nearest mesh point may lie beside it.
        crowd.AddObstacle(o, Vec3(centre.x, at.y, centre.z), radius, height);
    }

    Vec3 Position(const NavMeshAgent* a) const { return crowd.Position(a); }

    // ---- queries -----------------------------------------------------------------------

    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, int areaMask) {
        // Cleared first, so every early return below leaves an empty path with status PathInvalid.
        path.ClearCorners();
        EnsureMesh();
        // Bit 0 is the only area bit looked at. The default mask -1 has it set; a mask of 2 finds
        // nothing.
        if (!query || !(areaMask & 1)) return false;
        const Vec3 ext = AgentExtents();
        dtPolyRef startRef, endRef;
        Vec3 start, end;
        if (!Nearest(from, ext, startRef, start) || !Nearest(to, ext, endRef, end)) return false;
        std::vector<dtPolyRef> polys(kMaxPathPolys);
        int npolys = 0;
        const dtStatus st =
            query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &npolys, kMaxPathPolys);
        if (dtStatusFailed(st) || npolys == 0) return false;
        polys.resize(static_cast<size_t>(npolys));
        // The second test catches a path cut off by the polygon buffer, which Detour does not flag
        // as a partial result.
        const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys.back() != endRef;
        Vec3 goal = end;
        // The wanted end lies outside the last polygon reached, so the corners lead to the point
        // of that polygon closest to it.
        if (partial) {
            float closest[3];
            if (dtStatusSucceed(query->closestPointOnPoly(polys.back(), &end.x, closest, nullptr)))
                goal = Vec3(closest[0], closest[1], closest[2]);
        }
        std::vector<float> straight(kMaxCorners * 3);
        int ncorners = 0;
        query->findStraightPath(&start.x, &goal.x, polys.data(), npolys, straight.data(), nullptr, nullptr, &ncorners,
                                kMaxCorners);
        for (int i = 0; i < ncorners; ++i)
            path.corners.emplace_back(straight[static_cast<size_t>(i * 3)], straight[static_cast<size_t>(i * 3 + 1)],
                                      straight[static_cast<size_t>(i * 3 + 2)]);
        path.polys_.assign(polys.begin(), polys.end());
        // Kept so that ApplyPath can work out the way again from another start. For a partial path
        // this is the reachable point, not the target asked for.
        path.end_ = goal;
        path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
        return true;
    }

    // Sends the agent along a path. It returns false for an invalid path, an agent that cannot be
    // placed on the mesh, or a failed recalculation; the agent's own path fields are then left
    // alone.
    bool ApplyPath(NavMeshAgent* a, const NavMeshPath& given) {
        if (given.status == NavMeshPathStatus::PathInvalid || given.polys_.empty()) return false;
        EnsureMesh();
        if (a->crowdIndex_ < 0 && !AddAgent(a)) return false;
        // A copy, because CalculatePath clears the path it fills while `given` still has to supply
        // the end point.
        NavMeshPath path = given;
        // The corridor has to start where the agent stands; a path from elsewhere is redone.
        dtPolyRef here;
        Vec3 at;
        if (Nearest(Position(a), AgentExtents(), here, at) && here != path.polys_.front())
            if (!CalculatePath(Position(a), given.end_, path, -1)) return false;
        crowd.Follow(a, path);
        a->path_ = path;
        a->hasPath_ = true;
        a->arrived_ = false;
        a->pathStatus_ = path.status;
        return true;
    }

    // Stops the agent where it is and resets what it reports about its walk. It stays in the
    // crowd.
    void ClearPath(NavMeshAgent* a) {
        crowd.Halt(a);
        a->hasPath_ = false;
        a->arrived_ = false;
        a->remaining_ = 0;
        a->velocity_ = Vec3(0);
        a->path_.ClearCorners();
    }

    // ---- frame -------------------------------------------------------------------------

    void CheckCarvers() {
        for (NavMeshObstacle* o : obstacles) {
            Carver& st = carvers[o];
            if (o->carving != st.carvedAtBuild) {
                dirty = true;
                continue;
            }
            if (!o->carving) continue;
            const Transform* t = o->transform();
            // Measured from the pose at the last cut, not from the last frame, so slow drift adds
            // up: at 0.03 a frame and a threshold of 0.1, the fourth frame (0.12) asks for a new
            // mesh.
            if (glm::distance(t->position(), st.builtPos) > o->carvingMoveThreshold ||
                math::Angle(t->rotation(), st.builtRot) > 1.f)
                dirty = true;
        }
    }

    // Carvers are checked before EnsureMesh so that a moved obstacle is cut into the mesh in the
    // same frame, before anyone walks.
    void Update(float dt) {
        CheckCarvers();
        EnsureMesh();
        // Written this way round so that a NaN time step is turned away along with zero and
        // negative ones.
        if (!crowd || !(dt > 0)) return;
        const auto snapshot = agents;
        for (NavMeshAgent* a : snapshot) {
            // Agents that found no mesh when they registered, or after a rebuild, get another try
            // each frame.
            if (a->crowdIndex_ < 0 && !AddAgent(a)) continue;
            if (a->transform()->HierarchySignature() == a->sig_) continue;
            // Someone put it elsewhere: it goes on from there.
            const bool had = a->hasPath_ && !a->arrived_;
            const Vec3 goal = a->destination_;
            crowd.Remove(a);
            if (!AddAgent(a)) {
                a->hasPath_ = false;
                continue;
            }
            if (had) {
                NavMeshPath p;
                if (CalculatePath(Position(a), goal, p, -1)) ApplyPath(a, p);
            }
        }
        crowd.Step(snapshot, dt);
    }

    void Draw() const {
        if (!mesh) return;
        const dtNavMesh& nm = *mesh;
        for (int i = 0; i < nm.getMaxTiles(); ++i) {
            const dtMeshTile* tile = nm.getTile(i);
            // Tile slots that are not in use have no header.
            if (!tile || !tile->header) continue;
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                for (int v = 0; v < poly.vertCount; ++v) {
                    const float* a = &tile->verts[poly.verts[v] * 3];
                    // The modulo closes the outline: in a polygon of four, vertex 3 is joined to
                    // vertex 0.
                    const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                    Debug::DrawLine({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, Color::Cyan());
                }
            }
        }
        for (const NavMeshAgent* a : agents) {
            if (!a->hasPath_) continue;
            const auto& c = a->path_.corners;
            for (size_t i = 1; i < c.size(); ++i) Debug::DrawLine(c[i - 1], c[i], Color::Yellow());
        }
    }
};

// ---- NavMeshSystem -------------------------------------------------------------------------

NavMeshSystem::NavMeshSystem(Scene& scene) : impl_(std::make_unique<Impl>(scene, *this)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
NavMeshSystem::~NavMeshSystem() = default;

void NavMeshSystem::OnAfterRoutines(Scene&, float deltaTime) { UpdateAgents(deltaTime); }
void NavMeshSystem::UpdateAgents(float deltaTime) { impl_->Update(deltaTime); }

void NavMeshSystem::OnRender(Scene&) {
    if (debugDraw_) impl_->Draw();
}

// Unregister ignores anything not on its list, so it does no harm if the component has already
// taken itself off.
void NavMeshSystem::OnComponentRemoved(Component* c) {
    if (auto* a = dynamic_cast<NavMeshAgent*>(c)) Unregister(a);
    else if (auto* o = dynamic_cast<NavMeshObstacle*>(c)) Unregister(o);
    else if (auto* s = dynamic_cast<NavMeshSurface*>(c)) Unregister(s);
}

bool NavMeshSystem::Rebuild() { return impl_->Rebuild(); }
bool NavMeshSystem::HasNavMesh() const { return impl_->mesh != nullptr; }
const dtCrowd* NavMeshSystem::crowd() const { return impl_->crowd.get(); }
bool NavMeshSystem::MeshWasBaked() const { return impl_->mesh && impl_->meshFromBake; }
uint64_t NavMeshSystem::MeshInputHash() const { return impl_->meshInputHash; }

// Writes the mesh as last cut and does not build first. After changes to the scene, call Rebuild
// before this, or the stored hash is that of the older input.
bool NavMeshSystem::WriteBakedMesh(const std::filesystem::path& path) const {
    if (!impl_->mesh || impl_->meshData.empty()) {
        Log::Error("navigation mesh: nothing to bake into {}", path.string());
        return false;
    }
    return NavMeshBake{impl_->meshInputHash, impl_->meshData}.Write(path);
}

// Counts what is there now without building, so it is 0 before the first build.
int NavMeshSystem::PolygonCount() const {
    if (!impl_->mesh) return 0;
    int n = 0;
    const dtNavMesh& nm = *impl_->mesh;
    for (int i = 0; i < nm.getMaxTiles(); ++i)
        if (const dtMeshTile* t = nm.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

bool NavMeshSystem::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, int areaMask) {
    return impl_->CalculatePath(from, to, path, areaMask);
}

bool NavMeshSystem::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    impl_->EnsureMesh();
    if (!impl_->query || !(areaMask & 1) || !(maxDistance > 0)) return false;
    dtPolyRef ref;
    Vec3 at;
    if (!impl_->Nearest(source, Vec3(maxDistance), ref, at)) return false;
    const float d = glm::distance(source, at);
    // The search covers a box, the limit is a distance: with maxDistance 1, a point 0.9 away on
    // both x and z is found but lies 1.27 off and is refused.
    if (d > maxDistance) return false;
    hit.position = at;
    hit.distance = d;
    hit.hit = true;
    return true;
}

// Registering twice changes nothing. The rebuild waits for the next use, so a scene full of
// surfaces is built once.
void NavMeshSystem::Register(NavMeshSurface* s) {
    if (std::find(impl_->surfaces.begin(), impl_->surfaces.end(), s) != impl_->surfaces.end()) return;
    impl_->surfaces.push_back(s);
    impl_->dirty = true;
}

void NavMeshSystem::Unregister(NavMeshSurface* s) {
    auto& v = impl_->surfaces;
    if (std::find(v.begin(), v.end(), s) == v.end()) return;
    std::erase(v, s);
    impl_->dirty = true;
}

void NavMeshSystem::Register(NavMeshObstacle* o) {
    auto& v = impl_->obstacles;
    if (std::find(v.begin(), v.end(), o) != v.end()) return;
    v.push_back(o);
    impl_->carvers[o].carvedAtBuild = false;
    // A carving obstacle changes the mesh itself and has to wait for a rebuild; any other joins
    // the present crowd at once, or the next one if there is none yet.
    if (o->carving) impl_->dirty = true;
    else impl_->AddObstacle(o);
}

void NavMeshSystem::Unregister(NavMeshObstacle* o) {
    auto& v = impl_->obstacles;
    if (std::find(v.begin(), v.end(), o) == v.end()) return;
    // Read before the record is erased. Only an obstacle that was really cut leaves a hole to
    // fill; one that never reached the mesh needs no rebuild.
    const bool carved = impl_->carvers[o].carvedAtBuild;
    impl_->crowd.RemoveObstacle(o);
    impl_->crowd.ForgetObstacle(o);
    // The map is keyed by address, so a record left behind could be taken for that of a later
    // obstacle at the same address.
    impl_->carvers.erase(o);
    std::erase(v, o);
    if (carved) impl_->dirty = true;
}

void NavMeshSystem::Register(NavMeshAgent* a) {
    auto& v = impl_->agents;
    if (std::find(v.begin(), v.end(), a) != v.end()) return;
    v.push_back(a);
    // Before the first build the agent joins when the mesh is made.
    if (impl_->crowd) impl_->AddAgent(a);
}

void NavMeshSystem::Unregister(NavMeshAgent* a) {
    auto& v = impl_->agents;
    if (std::find(v.begin(), v.end(), a) == v.end()) return;
    // Taken out of the crowd before the pointer is dropped from the list, so that no later step
    // moves a dead agent.
    impl_->crowd.Remove(a);
    a->hasPath_ = false;
    std::erase(v, a);
}

bool NavMeshSystem::CalculatePathFor(NavMeshAgent* a, const Vec3& target, NavMeshPath& path) {
    // Has to come before Position is read: a rebuild puts the agent into a new crowd, and
    // arguments are evaluated before CalculatePath gets to its own check.
    impl_->EnsureMesh();
    return impl_->CalculatePath(impl_->Position(a), target, path, -1);
}

bool NavMeshSystem::ApplyPath(NavMeshAgent* a, const NavMeshPath& path) { return impl_->ApplyPath(a, path); }
void NavMeshSystem::ClearPath(NavMeshAgent* a) { impl_->ClearPath(a); }

bool NavMeshSystem::Warp(NavMeshAgent* a, const Vec3& position) {
    impl_->EnsureMesh();
    dtPolyRef ref;
    Vec3 at;
    // Tested before anything is changed, so a target too far from the mesh leaves the agent and
    // its path as they were.
    if (!impl_->Nearest(position, impl_->AgentExtents(), ref, at)) return false;
    impl_->ClearPath(a);
    impl_->crowd.Remove(a);
    // The transform gets the position as given; AddAgent then reads it back to find the agent's
    // place on the mesh.
    a->transform()->SetPosition(position);
    return impl_->AddAgent(a);
}

}  // namespace engine
